/*
 * Keeps the single WindowSet and the program-end flag as function-local statics built on first
 * use; endProgram makes Qt's event loop exit with 0.
 */
#include "launcher/common/windowset.h"

#include <QCoreApplication>

WindowSet &windowSet()
{
    static WindowSet set;
    return set;
}

void requestProgramEnd()
{
    programEndSeam().set(true);
}

bool programEndRequested()
{
    return programEndSeam().get();
}

Seam<bool> &programEndSeam()
{
    static Seam<bool> requested(false);
    return requested;
}

void endProgram()
{
    QCoreApplication::exit(0);
}
