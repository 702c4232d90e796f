/*
 * Fills the program menus from the desktop's installed programs; the second form then reads the
 * shown menu file again and calls redraw so the screen shows the new gadgets.
 */
#include "launcher/programs/core/refill.h"

#include "launcher/menus/core/menufile.h"
#include "launcher/common/programstate.h"
#include "launcher/programs/core/programmenus.h"
#include "platform/core/desktopentries.h"

namespace programrefill {

void fillFromDesktop(const QString &programFolder)
{
    programmenus::fill(programFolder, desktopEntries().installed());
}

void refillAndReload(const QString &programFolder, const std::function<void()> &redraw)
{
    fillFromDesktop(programFolder);
    const QString shown = menuTable().path();
    // Nothing is reloaded or redrawn when the shown menu's file does not exist.
    if (fileExists(shown)) {
        LoadMenuFile(shown);
        redraw();
    }
}

}  // namespace programrefill
