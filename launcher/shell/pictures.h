#pragma once
// The control box's pictures, drawn here: the clock face and the button faces.
#include <QPixmap>

namespace pictures {
QPixmap clockFace();        // 64 × 51
QPixmap alarmBell();        // 16 × 16
QPixmap mainScreen();       // 20 × 14
QPixmap plannerCalendar();  // 16 × 16
QPixmap disabledLook(const QPixmap &p);
}  // namespace pictures
