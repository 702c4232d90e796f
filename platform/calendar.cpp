#include "platform/calendar.h"

#include <QTableView>
#include <QTextCharFormat>

TCalendar::TCalendar(QWidget *parent) : QCalendarWidget(parent)
{
    setFirstDayOfWeek(Qt::Sunday);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    // A white page, so its text is fixed with it whatever the desktop's colours: black
    // days, the other months' days a grey that still reads; weekends like any other day.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(112, 112, 112));
    setPalette(p);
    QTextCharFormat plain;
    plain.setForeground(palette().color(QPalette::Text));
    setWeekdayTextFormat(Qt::Saturday, plain);
    setWeekdayTextFormat(Qt::Sunday, plain);
    // The days are a table inside; a screen reader names both as the calendar.
    setAccessibleName(tr("Calendar"));
    if (auto *days = findChild<QTableView *>())
        days->setAccessibleName(accessibleName());
    // The selection only changes with the date, so it is the change of the date.
    connect(this, &QCalendarWidget::selectionChanged, this, &TCalendar::changed);
}

void TCalendar::setDate(QDate d)
{
    // Setting the date it already has is no change; it only brings its month into view.
    if (d == selectedDate())
        setCurrentPage(d.year(), d.month());
    else
        setSelectedDate(d);
}
