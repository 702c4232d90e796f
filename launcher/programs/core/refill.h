#pragma once
// Filling the program menus from the desktop's installed programs, on the first start
// of an installed launcher and when the user asks for it.
#include <QString>

namespace programrefill {
// Fills the program menus of the program folder from the installed programs.
void fillFromDesktop(const QString &programFolder);
// The same, then the menu on show is read again, so that the main screen shows what
// the refill wrote.
void refillAndReload(const QString &programFolder);
}  // namespace programrefill
