#pragma once
// Day keys: the packed date stamp of a day at midnight, ((year - 1980) * 512 + month * 32
// + day) * 65536, taken as a signed 32-bit value and written with at least ten digits.
// Days from 1980 to 2099 have a key; others have none.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

namespace daykey {
bool hasKey(QDate date);
// The stamp of a day, 0 for a day without a key.
qint32 stamp(QDate date);
// "%.10d" of the stamp: "1502478336", "-2145320960", "0000000000".
QByteArray text(QDate date);
// The day a stamp stands for; throws "Invalid argument to date encode" when it names no
// day (or carries a time of day).
QDate decode(qint32 stamp);
// The key text before a line's first "#" as a number; throws "'%s' is not a valid
// integer value".
qint32 parse(QByteArrayView keyText);
// parse() then decode(): the day a day-file line belongs to.
QDate dayOfLine(QByteArrayView line);
}  // namespace daykey
