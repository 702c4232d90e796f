/*
 * Shows an information box through the installed dialogs, so a scripted test version answers in
 * place of a real box.
 */
#include "platform/messagebox.h"

#include "platform/dialogs.h"

int appMessageBox(const QString &text, const QString &caption)
{
    Dialogs &d = dialogs();
    d.message(d.activeWindow(), text, caption, BoxIcon::Information);
    return 1;
}
