/*
 * Converts between dates and their day keys: the packed stamp, its ten-digit text, and the number
 * read back from the text before a line's first "#". decode refuses any value that is not a whole
 * day, so parse followed by decode checks a key fully.
 */
#include "launcher/planner/core/daykey.h"

#include "platform/core/apperror.h"
#include "platform/core/cp1252.h"

#include <QCoreApplication>
#include <charconv>

namespace daykey {

bool hasKey(QDate date)
{
    return date.isValid() && date.year() >= 1980 && date.year() <= 2099;
}

qint32 stamp(QDate date)
{
    if (!hasKey(date))
        return 0;
    // The year offset fills the top seven bits, so from 2044 (offset 64) the stamp is negative.
    // 2024-06-15 gives 44·2^25 + 6·2^21 + 15·2^16 = 1489960960.
    const quint32 packed = (quint32(date.year() - 1980) << 25) | (quint32(date.month()) << 21)
        | (quint32(date.day()) << 16);
    return qint32(packed);
}

QByteArray text(QDate date)
{
    const qint32 s = stamp(date);
    // Taken as 64 bits so that the magnitude of any 32-bit value fits; the sign goes in front of
    // the zero padding.
    QByteArray digits = QByteArray::number(qAbs(qint64(s)));
    if (digits.size() < 10)
        digits.prepend(QByteArray(10 - digits.size(), '0'));
    return s < 0 ? '-' + digits : digits;
}

QDate decode(qint32 value)
{
    const quint32 packed = quint32(value);
    const int year = int(packed >> 25) + 1980;
    const int month = int((packed >> 21) & 0x0F);
    const int day = int((packed >> 16) & 0x1F);
    const QDate date(year, month, day);
    // Stamp 0 decodes to month 0 and is refused, as are months above 12 and days that the month
    // lacks.
    if ((packed & 0xFFFF) != 0 || !date.isValid())
        throw AppError(QCoreApplication::translate("AppError", "Invalid argument to date encode"));
    return date;
}

qint32 parse(QByteArrayView keyText)
{
    // Optional sign, then decimal digits only, within 32 bits.
    const char *first = keyText.data();
    const char *last = first + keyText.size();
    // from_chars accepts a leading "-" but not "+", so "+" is skipped here by hand. An empty text,
    // a value outside 32 bits, or any other character, as in "12a", is refused.
    if (first != last && *first == '+')
        ++first;
    qint32 value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || end != last)
        throw AppError(QCoreApplication::translate("AppError", "'%1' is not a valid integer value")
                           .arg(decodeFileText(keyText)));
    return value;
}

QDate dayOfLine(QByteArrayView line)
{
    const qsizetype hash = line.indexOf('#');
    return decode(parse(hash < 0 ? line : line.first(hash)));
}

}  // namespace daykey
