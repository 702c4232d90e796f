#pragma once
// What the launcher's rooms share for the whole run, in one place: the window set, the
// program folder, the edit hand-over from the main screen to the gadget editor, the
// menu on show, the alarm message and a requested end. A test that changes any of it
// puts the whole back when it ends (tests/launcher/programstatescope.h).
#include "launcher/common/menutable.h"
#include "launcher/common/windowset.h"

#include <QString>

struct ProgramState {
    WindowSet windows;
    QString programFolder;       // empty until the control box stores it (programfolder.h)
    int editKeyFlag = 0;         // 0 or 1: a key is held down on the main screen
    int editedGadgetNumber = 0;  // 1 to 56, 0 before the first hand-over
    MenuTable menuTable;         // the menu on show, with the path it came from
    QString alarmMessage;        // the alarm call's text, empty until the dialog's OK
    bool endRequested = false;   // by a start-up check (small screen, no start menu)
};

ProgramState &programState();

inline WindowSet &windowSet()
{
    return programState().windows;
}
inline MenuTable &menuTable()
{
    return programState().menuTable;
}
inline QString &alarmMessage()
{
    return programState().alarmMessage;
}
namespace editstate {
inline int &editKeyFlag()
{
    return programState().editKeyFlag;
}
inline int &editedGadgetNumber()
{
    return programState().editedGadgetNumber;
}
}  // namespace editstate

// A start-up check (small screen, missing start menu, second start) asks for the end;
// it takes effect once every window exists and the event loop would begin.
void requestProgramEnd();
bool programEndRequested();

// Ends the running event loop for good: Exit, the control box closed, the session's end.
// Unlike QApplication::quit() it asks no window, so the main screen, which turns every
// close into a return to the box, cannot hold the program. The windows' orderly end
// (the planner saving its day) runs as the window set is destroyed.
void endProgram();
