#pragma once
// Keyboard helpers shared by the windows: a focus frame that shows on any face colour,
// and Escape closing a window that has a close box.
#include <QColor>
#include <QRect>

class QKeyEvent;
class QPainter;
class QWidget;

// Draws a dotted frame inside r in black or white, whichever stands out against back.
void drawFocusFrame(QPainter &p, const QRect &r, const QColor &back);

// Whether a control shows its focus frame: it has the focus, and the keyboard has been
// used in its window (a key pressed there, or the focus moved by Tab). A mouse user
// sees no frame; a keyboard user sees it from the first key on.
bool showsFocusFrame(const QWidget *w);

// Marks each window as used by keyboard on the first key pressed in it, program-wide.
void followKeyboardUse();

// True for the keys that press a focused button: Space, Return and Enter.
bool isPressKey(const QKeyEvent *e);

// Escape that no control of the window took closes the window, as its close box does.
void closeOnEscape(QWidget *window);
