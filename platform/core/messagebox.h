#pragma once
// The application message box: modal over every window of the program, a text and a
// caption, information icon, one OK button. Returns 1 (OK) however it is closed. It
// belongs to the owner given, else to the active window, and stands above it.
#include <QString>

class QWidget;

int appMessageBox(const QString &text, const QString &caption, QWidget *owner = nullptr);
