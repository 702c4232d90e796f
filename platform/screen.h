#pragma once
// The screen's size in pixels, read from the primary screen; tests set their own.
#include <QSize>

namespace screeninfo {
QSize size();
void setForTests(QSize s);  // an empty size restores the real screen
}  // namespace screeninfo
