#pragma once
// The notes benchmarks' window: a shown frame of a usual screen's size with one note
// maximised in it, the way a user types into a large note.
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"

inline TEditForm *showBenchNote(TFrameForm &frame)
{
    frame.resize(1024, 768);
    frame.show();
    TEditForm *note = frame.New1Click();
    note->showMaximized();
    return note;
}
