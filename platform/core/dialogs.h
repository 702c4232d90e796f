#pragma once
// Everything a person answers goes through this one interface: message boxes, the
// error box, the file, colour, font and print dialogs and the close question. The
// programs install QtDialogs (qtdialogs.h); tests a scripted one, so no test blocks on a
// box. Nothing here needs a widget, so window-free code may ask.
#include "platform/core/seam.h"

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
    bool mustExist = false;        // open dialogs: only an existing file is accepted
    bool confirmOverwrite = true;  // save dialogs: ask before a chosen file is replaced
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
    // The font dialog (fontdialog.h). Where color is given, the dialog starts from it
    // and, on OK, stores the colour chosen there.
    virtual std::optional<QFont> font(QWidget *parent, const QFont &initial,
                                      QColor *color = nullptr) = 0;
    // Asks where to print; false on cancel. setupOnly is the printer-setup dialog.
    virtual bool print(QWidget *parent, QPrinter *printer, bool setupOnly) = 0;
    // The window that has the focus, for boxes shown over whatever is active.
    virtual QWidget *activeWindow() const { return nullptr; }
};

// The one instance the program uses: what the program installed at start-up unless a
// test overrides the seam.
Dialogs &dialogs();
Seam<Dialogs *> &dialogsSeam();

// "Text (*.ext)|*.ext|..." to Qt's ";;"-separated name filters.
QString toQtFilter(const QString &pipeFilter);
