#pragma once
// Checks that walk a whole window the way its users meet it: through a screen reader's
// view of it, and by the colours its text is drawn in.
#include <QColor>
#include <QList>
#include <QPalette>
#include <QStringList>

class QWidget;

// The interactive controls of the window (buttons, edits, lists, anything that takes
// the keyboard) that a screen reader could not name, each as "class objectName".
QStringList unnamedControls(QWidget *window);

// The contrast ratio of two colours as the WCAG defines it: 1 (equal) to 21.
double contrastRatio(const QColor &a, const QColor &b);

// A light and a dark desktop palette, as a user's desktop might set them.
QPalette lightPalette();
QPalette darkPalette();

// Every text the window draws (labels, button captions, edits, the cells of lists,
// tables and calendars) whose colour has a contrast below 4.5:1 against what it is drawn
// on, each as "class objectName: 'text' fg on bg". The widgets in skip (colours a menu
// file or the user chose) are left out.
QStringList lowContrastTexts(QWidget *window, const QList<QWidget *> &skip = {});
