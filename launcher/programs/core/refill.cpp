#include "launcher/programs/core/refill.h"

#include "launcher/menus/core/menufile.h"
#include "launcher/menus/core/menutable.h"
#include "launcher/menus/core/showmenu.h"
#include "launcher/programs/core/programmenus.h"
#include "platform/core/desktopentries.h"

namespace programrefill {

void fillFromDesktop(const QString &programFolder)
{
    programmenus::fill(programFolder, desktopEntries().installed());
}

void refillAndReload(const QString &programFolder)
{
    fillFromDesktop(programFolder);
    const QString shown = menuTable().path();
    if (fileExists(shown)) {
        LoadMenuFile(shown);
        ShowMenu();
    }
}

}  // namespace programrefill
