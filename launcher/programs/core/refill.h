#pragma once
// Filling the program menus from the desktop's installed programs, on the first start
// of an installed launcher and when the user asks for it.
#include <QString>
#include <functional>

namespace programrefill {
// Fills the program menus of the program folder from the installed programs.
void fillFromDesktop(const QString &programFolder);
// The same, then the menu on show is read again and redrawn, so that the main screen
// shows what the refill wrote.
void refillAndReload(const QString &programFolder, const std::function<void()> &redraw);
}  // namespace programrefill
