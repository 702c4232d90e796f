/*
 * ActivateGadget here takes a line number and returns without effect.
 */
#include "launcher/menus/activation.h"

void ActivateGadget(int)
{
}
