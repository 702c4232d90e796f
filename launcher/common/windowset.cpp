#include "launcher/common/windowset.h"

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
