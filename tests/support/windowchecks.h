#pragma once
// Checks that walk a whole window the way its users meet it: through a screen reader's
// view of it, and by the colours its text is drawn in.
#include <QStringList>

class QWidget;

// The interactive controls of the window (buttons, edits, lists, anything that takes
// the keyboard) that a screen reader could not name, each as "class objectName".
QStringList unnamedControls(QWidget *window);
