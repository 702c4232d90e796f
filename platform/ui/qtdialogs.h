#pragma once
// Qt's own boxes and dialogs behind the Dialogs interface.
#include "platform/core/dialogs.h"

class QtDialogs : public Dialogs {
public:
    BoxButton message(QWidget *parent, const QString &text, const QString &caption,
                      BoxIcon icon) override;
    BoxButton question(QWidget *parent, const QString &text, const QString &caption) override;
    std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &req) override;
    std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &req) override;
    std::optional<QColor> color(QWidget *parent, const QColor &initial) override;
    std::optional<QFont> font(QWidget *parent, const QFont &initial, QColor *color) override;
    bool print(QWidget *parent, QPrinter *printer, bool setupOnly) override;
    QWidget *activeWindow() const override;
};

// Makes QtDialogs the program's dialogs; called once at start-up.
void installQtDialogs();

// The print and printer-setup dialogs live apart (printdialog.h), so that only a
// program that prints links the print module; until one installs them, print() says no.
using PrintDialogFunction = bool (*)(QWidget *parent, QPrinter *printer, bool setupOnly);
Seam<PrintDialogFunction> &printDialogSeam();
