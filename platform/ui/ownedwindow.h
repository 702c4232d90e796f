#pragma once
// A window shown over another one that it keeps from being used belongs to it: the
// window system then keeps it above its owner, a full-screen owner included, and gives
// it the focus when the owner is clicked. Call from the window's show handler (before
// it is mapped) or while it is shown; a null owner leaves the window on its own.
class QWidget;

void setWindowOwner(QWidget *window, QWidget *owner);
