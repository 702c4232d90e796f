#pragma once
// Text to integer as the program's files need it: leading blanks, then an optional
// sign and decimal digits, or "$" and hexadecimal digits; nothing after; within the
// signed 32-bit range. Anything else raises "'%s' is not a valid integer value".
#include <QString>
#include <optional>

// The value of one hexadecimal digit, or -1.
int hexDigit(char16_t c);

std::optional<qint32> tryStrToInt(QStringView text);
qint32 strToInt(const QString &text);  // throws AppError
