/*
 * One static ProgramState serves the whole run; an end request is only a flag, while endProgram
 * exits the event loop with code 0.
 */
#include "launcher/common/programstate.h"

#include <QCoreApplication>

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

void requestProgramEnd()
{
    programState().endRequested = true;
}

bool programEndRequested()
{
    return programState().endRequested;
}

void endProgram()
{
    QCoreApplication::exit(0);
}
