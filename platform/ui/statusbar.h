#pragma once
// A two-panel status bar: the first panel holds a help text and takes the spare width,
// the second (126 pixels) shows the date and time, refreshed once a second while shown.
#include <QDateTime>
#include <QLocale>
#include <QStatusBar>

class QLabel;
class SecondTimer;

class TpsiStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TpsiStatusBar(QWidget *parent = nullptr);

    void setHelpText(const QString &text);
    QString helpText() const;
    QString dateTimePanelText() const;

    // "3/11/97  2:45 pm": the short date, two blanks, the long time text up to its
    // second colon, a blank, and the last two characters of that text (cut to 11) in
    // lower case, which is the am/pm mark where the clock has one.
    static QString dateTimeText(const QDateTime &when, const QLocale &locale = QLocale::system());

private:
    void refreshDateTime();

    QLabel *helpPanel_ = nullptr;
    QLabel *dateTimePanel_ = nullptr;
    SecondTimer *timer_ = nullptr;
};
