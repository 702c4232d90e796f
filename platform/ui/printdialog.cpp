#include "platform/ui/printdialog.h"

#include "platform/ui/qtdialogs.h"

#include <QPrintDialog>

namespace {
bool runPrintDialog(QWidget *parent, QPrinter *printer, bool setupOnly)
{
    QPrintDialog dialog(printer, parent);
    if (setupOnly) {
        // Printer setup: the choice of printer and its page settings, nothing to print.
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    }
    return dialog.exec() == QDialog::Accepted;
}
}  // namespace

void installPrintDialogs()
{
    printDialogSeam().set(&runPrintDialog);
}
