/*
 * Function-local statics hold the edit hand-over values, zero until first set.
 */
#include "launcher/common/editstate.h"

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
