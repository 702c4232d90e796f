#include "platform/ui/calendar.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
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
    // Rows and columns share the box evenly, however small their text makes them.
    if (auto *days = findChild<QTableView *>()) {
        days->horizontalHeader()->setMinimumSectionSize(1);
        days->verticalHeader()->setMinimumSectionSize(1);
    }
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

void TCalendar::resizeEvent(QResizeEvent *e)
{
    QCalendarWidget::resizeEvent(e);
    fitText();
}

void TCalendar::changeEvent(QEvent *e)
{
    QCalendarWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::LocaleChange)
        fitText();
}

// The day table has a header row and six weeks, seven days wide. Its font is the
// calendar's, made smaller where a day name or a row would not fit, so that no day
// is cut (a click on a cut day would scroll the table).
void TCalendar::fitText()
{
    auto *days = findChild<QTableView *>();
    if (!days)
        return;
    const QRect area = days->contentsRect();
    const int columnWidth = area.width() / 7;
    const int rowHeight = area.height() / 7;
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
    QFont f = font();
    const qreal largest = f.pointSizeF() > 0 ? f.pointSizeF() : 8;
    for (qreal size = largest; size >= 4; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetrics fm(f);
        int widest = fm.horizontalAdvance(QStringLiteral("30"));
        for (int d = 1; d <= 7; ++d)
            widest = std::max(widest,
                              fm.horizontalAdvance(locale().dayName(d, QLocale::ShortFormat)));
        if (widest + margins <= columnWidth && fm.height() <= rowHeight)
            break;
    }
    days->setFont(f);
}
