/*
 * Formats and parses the planner's dates with the default locale. The free functions build a new
 * Formatter on every call, so a run of dates costs less through one Formatter.
 */
#include "launcher/planner/core/plannerdates.h"

#include "platform/core/apperror.h"

#include <QCoreApplication>

namespace plannerdates {

// A locale format such as dd/MM/yy becomes dd/MM/yyyy. A format with no year at all falls back to
// dd/MM/yyyy outright.
Formatter::Formatter() : shortFormat_(locale_.dateFormat(QLocale::ShortFormat))
{
    // A two-digit year would read back in the wrong century.
    if (!shortFormat_.contains(QLatin1String("yyyy")))
        shortFormat_.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    if (!shortFormat_.contains(QLatin1String("yyyy")))
        shortFormat_ = QStringLiteral("dd/MM/yyyy");
}

QDate Formatter::parseShortDate(const QString &text) const
{
    // Parsing uses the same widened format that shortDate writes with, so a written date reads
    // back.
    const QDate date = locale_.toDate(text, shortFormat_);
    if (!date.isValid())
        throw AppError(
            QCoreApplication::translate("AppError", "'%1' is not a valid date").arg(text));
    return date;
}

QString Formatter::yearText(QDate date) const
{
    return locale_.toString(date, QStringLiteral("yy"));
}

QString Formatter::monthName(QDate date) const
{
    return locale_.toString(date, QStringLiteral("MMMM"));
}

QString shortDate(QDate date)
{
    return Formatter().shortDate(date);
}

QDate parseShortDate(const QString &text)
{
    return Formatter().parseShortDate(text);
}

QString dayCaption(QDate date)
{
    return QLocale().toString(date, QStringLiteral("dddd d MMMM yy"));
}

}  // namespace plannerdates
