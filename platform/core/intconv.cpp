/*
 * Parses integers by hand: blanks, then '$' and hex digits or an optional sign and decimal digits,
 * summing in 64 bits and stopping once the value leaves the 32-bit range. tryStrToInt gives
 * nullopt for bad text, strToInt throws AppError with it.
 */
#include "platform/core/intconv.h"

#include <QCoreApplication>

#include "platform/core/apperror.h"

int hexDigit(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<qint32> tryStrToInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    // Empty or all-blank text is no number.
    if (i == n)
        return std::nullopt;

    qint64 value = 0;
    if (text[i] == QLatin1Char('$')) {
        if (++i == n)
            return std::nullopt;
        for (; i < n; ++i) {
            const int d = hexDigit(text[i].unicode());
            if (d < 0)
                return std::nullopt;
            value = value * 16 + d;
            // Hex is read unsigned and capped at INT32_MAX: "$7FFFFFFF" passes, "$80000000" fails,
            // so no hex form gives a negative value.
            if (value > INT32_MAX)
                return std::nullopt;
        }
        return qint32(value);
    }

    bool negative = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        negative = text[i] == QLatin1Char('-');
        if (++i == n)
            return std::nullopt;
    }
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // One above INT32_MAX is let through for the negative side: "-2147483648" passes, while
        // "2147483648" is caught by the range check below.
        if (value > qint64(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return qint32(value);
}

qint32 strToInt(const QString &text)
{
    if (const auto v = tryStrToInt(text))
        return *v;
    throw AppError(
        QCoreApplication::translate("AppError", "'%1' is not a valid integer value").arg(text));
}
