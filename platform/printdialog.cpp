/*
 * Installs Qt's print and page-setup dialogs into the print seam; each dialog reports true only
 * when it is accepted.
 */
#include "platform/printdialog.h"

#include "platform/qtdialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

namespace {
bool runPrintDialog(QWidget *parent, QPrinter *printer, bool setupOnly)
{
    if (setupOnly) {
        QPageSetupDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
}  // namespace

void installPrintDialogs()
{
    printDialogSeam().set(&runPrintDialog);
}
