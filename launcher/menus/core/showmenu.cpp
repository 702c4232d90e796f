/*
 * ShowMenu runs the drawing held in the seam, or nothing when that drawing is empty.
 */
#include "launcher/menus/core/showmenu.h"

void ShowMenu()
{
    if (const auto &draw = showMenuSeam().get())
        draw();
}

Seam<std::function<void()>> &showMenuSeam()
{
    static Seam<std::function<void()>> seam;
    return seam;
}
