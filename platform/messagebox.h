#pragma once
// The application message box: modal over every window of the program, a text and a
// caption, information icon, one OK button. Returns 1 (OK) however it is closed.
#include <QString>

int appMessageBox(const QString &text, const QString &caption);
