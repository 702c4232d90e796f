#pragma once
// The screen's size in pixels, read from the primary screen; tests put their own in the
// seam.
#include "platform/core/seam.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace screeninfo {
using Source = std::function<QSize()>;
QSize size();
// The top-left corner that puts a window of this outer size in the middle of the screen.
QPoint centred(QSize outer);
// Every screen's area on the desktop, the primary one first with the size above.
QList<QRect> areas();
// Where a window of this place and outer size goes: where it is when it lies wholly on
// one of the screens, else the nearest place that is wholly on one (a window larger than
// a screen keeps its top-left corner on it).
QPoint nearestPlace(const QRect &window, const QList<QRect> &screens);
Seam<Source> &seam();  // the primary screen unless a test overrides it
}  // namespace screeninfo
