#pragma once
// The month calendar: one month of days in weeks from Sunday, without a navigation bar.
// Its date can be read by parts, set whole, and moved a month back or forward (keeping
// the day, or taking the new month's last day when it is shorter). changed() follows
// every change of the date, from a click, the keyboard, a month move or code.
// Its text shrinks until the day names and all six weeks fit the box whole.
#include <QCalendarWidget>

class TCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TCalendar(QWidget *parent = nullptr);

    QDate date() const { return selectedDate(); }
    int year() const { return date().year(); }
    int month() const { return date().month(); }
    int day() const { return date().day(); }
    void setDate(QDate date);
    void prevMonth() { setDate(date().addMonths(-1)); }
    void nextMonth() { setDate(date().addMonths(1)); }

Q_SIGNALS:
    void changed();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void fitText();
};
