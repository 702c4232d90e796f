#pragma once
// The screen's size in pixels, read from the primary screen; tests put their own in the
// seam.
#include "platform/core/seam.h"

#include <QPoint>
#include <QSize>
#include <functional>

namespace screeninfo {
using Source = std::function<QSize()>;
QSize size();
// The top-left corner that puts a window of this outer size in the middle of the screen.
QPoint centred(QSize outer);
Seam<Source> &seam();  // the primary screen unless a test overrides it
}  // namespace screeninfo
