#pragma once
// Colour numbers of the program's files: red + 256 × green + 65536 × blue. A negative
// number is a system colour whose low byte picks one of the desktop's display
// colours; it is read from the application palette.
#include <QColor>

QColor colorFromNumber(qint32 number);
qint32 colorToNumber(const QColor &color);  // always 0 to 16777215
