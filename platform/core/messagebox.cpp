/*
 * Shows the box through the installed Dialogs, ignores its answer and returns 1.
 */
#include "platform/core/messagebox.h"

#include "platform/core/dialogs.h"

int appMessageBox(const QString &text, const QString &caption, QWidget *owner)
{
    Dialogs &d = dialogs();
    d.message(owner ? owner : d.activeWindow(), text, caption, BoxIcon::Information);
    return 1;
}
