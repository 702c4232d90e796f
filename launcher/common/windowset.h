#pragma once
// The launcher's seven windows, each created once at start-up and reachable
// program-wide by its instance name. Rooms see each other's windows only as QWidget,
// to show, hide, enable and disable them; the shell creates and wires them.
#include "platform/core/seam.h"

class QWidget;

struct WindowSet {
    QWidget *Form1 = nullptr;       // control box, the main window
    QWidget *MainForm = nullptr;    // main screen
    QWidget *Form2 = nullptr;       // gadget editor
    QWidget *MainFormer = nullptr;  // planner
    QWidget *Alarm1 = nullptr;      // alarm dialog
    QWidget *Form3 = nullptr;       // screen blanker
    QWidget *Form4 = nullptr;       // about box
};

WindowSet &windowSet();

// A start-up check (small screen, missing start menu, second start) asks for the end;
// it takes effect once every window exists and the event loop would begin.
void requestProgramEnd();
bool programEndRequested();
Seam<bool> &programEndSeam();  // tests put false back in for each test

// Ends the running event loop for good: Exit, the control box closed, the session's end.
// Unlike QApplication::quit() it asks no window, so the main screen, which turns every
// close into a return to the box, cannot hold the program. The windows' orderly end
// (the planner saving its day) runs as the window set is destroyed.
void endProgram();
