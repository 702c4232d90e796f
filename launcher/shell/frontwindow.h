#pragma once
// What a second start brings forward: the window the user last saw. A window that keeps
// others from being used stands above them, so the first shown one of about box, alarm
// dialog, gadget editor, screen blanker, main screen, planner wins; with none of them
// shown it is the control box, shown again if it was hidden.
struct WindowSet;
class QWidget;

QWidget *frontWindow(const WindowSet &set);

// Shows (if hidden), restores (if minimised) and activates frontWindow().
void bringFrontWindowForward(const WindowSet &set);
