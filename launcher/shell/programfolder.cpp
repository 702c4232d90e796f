/*
 * Holds process-wide state in function-local statics: the program folder, the edit state, the one
 * WindowSet, and a flag that requestProgramEnd sets and programEndRequested reads.
 */
#include "launcher/shell/programfolder.h"

#include "launcher/shell/windowset.h"
#include "platform/configpath.h"

namespace {
QString &folder()
{
    static QString f;
    return f;
}
bool &stored()
{
    static bool s = false;
    return s;
}
}  // namespace

namespace programfolder {

void store(const QString &f)
{
    // The first store wins: after store("a") and then store("b"), the folder stays "a". Before any
    // store, path() returns an empty string.
    if (stored())
        return;
    folder() = f;
    stored() = true;
}

void resetForTests(const QString &f)
{
    // Unlike store, this overwrites whatever was stored before.
    folder() = f;
    stored() = true;
}

QString path()
{
    return folder();
}

QString config(const QString &literal)
{
    return joinConfigPath(folder(), literal);
}

}  // namespace programfolder

namespace editstate {
int &editKeyFlag()
{
    static int flag = 0;
    return flag;
}
int &editedGadgetNumber()
{
    static int n = 0;
    return n;
}
}  // namespace editstate

WindowSet &windowSet()
{
    static WindowSet set;
    return set;
}

namespace {
bool &endRequested()
{
    static bool requested = false;
    return requested;
}
}  // namespace

void requestProgramEnd()
{
    endRequested() = true;
}

bool programEndRequested()
{
    return endRequested();
}
