#pragma once
// Everything a person answers goes through this one interface: message boxes, the
// error box, the file, colour, font and print dialogs and the close question. The
// program installs QtDialogs; tests install a scripted one, so no test blocks on a box.
#include "platform/seam.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QPrinter;

enum class BoxIcon { Information, Warning, Stop, Question, None };
enum class BoxButton { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// What a file dialog starts with. The filter uses the "Text (*.ext)|*.ext" pairs.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString folder;
    QString fileName;
    bool mustExist = false;  // open dialogs: only an existing file is accepted
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal box with one OK button. Returns Ok however it is closed.
    virtual BoxButton message(QWidget *parent, const QString &text, const QString &caption,
                              BoxIcon icon) = 0;
    // Yes / No / Cancel with Yes the default and Escape as Cancel.
    virtual BoxButton question(QWidget *parent, const QString &text, const QString &caption) = 0;
    virtual std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &req) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &req) = 0;
    virtual std::optional<QColor> color(QWidget *parent, const QColor &initial) = 0;
    virtual std::optional<QFont> font(QWidget *parent, const QFont &initial,
                                      QColor *color = nullptr) = 0;
    // Asks where to print; false on cancel. setupOnly is the printer-setup dialog.
    virtual bool print(QWidget *parent, QPrinter *printer, bool setupOnly) = 0;
};

// The one instance the program uses: QtDialogs unless a test overrides the seam.
Dialogs &dialogs();
Seam<Dialogs *> &dialogsSeam();

// Qt's own boxes and dialogs.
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
};

// The print and printer-setup dialogs live apart (printdialog.h), so that only a
// program that prints links the print module; until one installs them, print() says no.
using PrintDialogFunction = bool (*)(QWidget *parent, QPrinter *printer, bool setupOnly);
Seam<PrintDialogFunction> &printDialogSeam();

// "Text (*.ext)|*.ext|..." to Qt's ";;"-separated name filters.
QString toQtFilter(const QString &pipeFilter);
