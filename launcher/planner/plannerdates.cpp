/*
 * Formats and parses the planner's date texts with the default QLocale. shortDate and
 * parseShortDate share one format, widened to four year digits, so each reads what the other
 * writes.
 */
#include "launcher/planner/plannerdates.h"

#include "platform/apperror.h"

#include <QLocale>

namespace plannerdates {
namespace {
QString shortFormat()
{
    // A two-digit year would read back in the wrong century.
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    // When no four-digit year is present, every "yy" becomes "yyyy", so "dd/MM/yy" turns into
    // "dd/MM/yyyy"; a format with no year at all gets the fixed format below.
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    if (!f.contains(QLatin1String("yyyy")))
        f = QStringLiteral("dd/MM/yyyy");
    return f;
}
}  // namespace

QString shortDate(QDate date)
{
    return QLocale().toString(date, shortFormat());
}

QDate parseShortDate(const QString &text)
{
    const QDate date = QLocale().toDate(text, shortFormat());
    if (!date.isValid())
        throw AppError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date;
}

QString yearText(QDate date)
{
    return QLocale().toString(date, QStringLiteral("yy"));
}

QString monthName(QDate date)
{
    return QLocale().toString(date, QStringLiteral("MMMM"));
}

QString dayCaption(QDate date)
{
    return QLocale().toString(date, QStringLiteral("dddd d MMMM yy"));
}

}  // namespace plannerdates
