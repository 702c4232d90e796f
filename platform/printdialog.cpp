// Kept apart so only programs that print pull in the print support module.
#include "platform/dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

bool QtDialogs::print(QWidget *parent, QPrinter *printer, bool setupOnly)
{
    if (setupOnly) {
        QPageSetupDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
