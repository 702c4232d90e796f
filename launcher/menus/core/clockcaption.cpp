/*
 * Builds the main screen's clock text. The hour-minute separator comes from the locale's short
 * time format, with a colon as the fallback.
 */
#include "launcher/menus/core/clockcaption.h"

QString timeSeparator(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype h = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (h >= 0) {
        qsizetype i = h;
        while (i < format.size() && format[i].toLower() == QLatin1Char('h'))
            ++i;
        // The separator is the text between the hour letters and the next m. For "h:mm AP", i
        // stops at ':' and j at 'm', giving ":".
        qsizetype j = i;
        while (j < format.size() && format[j].toLower() != QLatin1Char('m'))
            ++j;
        if (j > i && j < format.size())
            return format.mid(i, j - i);
    }
    return QStringLiteral(":");
}

QString clockCaption(const QDateTime &when, const QLocale &locale)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const QString sep = timeSeparator(locale);
    return QStringLiteral("%1,%2,%3  %4%5%6%5 %7")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(locale.monthName(d.month(), QLocale::ShortFormat))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(hour12)
        .arg(sep)
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}
