#include "platform/ui/qtdialogs.h"

#include "platform/ui/fontdialog.h"
#include "platform/ui/nameonlyicons.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
QMessageBox::Icon toQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::None: return QMessageBox::NoIcon;
    case BoxIcon::Information: break;
    }
    return QMessageBox::Information;
}

// When a dialog closes, the window it was opened from takes the keyboard again. Some
// window managers otherwise hand the focus to another window of the program (a
// full-screen one beneath it), and what the user types next is lost.
class GiveBackFocus {
public:
    explicit GiveBackFocus(QWidget *parent) : window_(parent ? parent->window() : nullptr) {}
    ~GiveBackFocus()
    {
        if (!window_ || !window_->isVisible())
            return;
        window_->raise();
        window_->activateWindow();
    }
    GiveBackFocus(const GiveBackFocus &) = delete;
    GiveBackFocus &operator=(const GiveBackFocus &) = delete;

private:
    QPointer<QWidget> window_;
};

// A box waits for an answer: no window kept on top (the launcher's clock box, seen from
// whichever program) may hide it, so it is kept on top as well, above them. It is only as
// wide as its text and buttons, and the window manager then cuts a longer caption in the
// title bar ("Quorv... Call."): it is widened to hold the caption whole, with room beside
// it for the title bar's own icon and buttons.
void prepareBox(QMessageBox &box)
{
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QFont title = box.font();
    title.setBold(true);  // title bars commonly set their captions in bold
    const int need = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 150;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}
}  // namespace

BoxButton QtDialogs::message(QWidget *parent, const QString &text, const QString &caption,
                             BoxIcon icon)
{
    const GiveBackFocus back(parent);
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, parent);
    prepareBox(box);
    box.exec();
    return BoxButton::Ok;
}

BoxButton QtDialogs::question(QWidget *parent, const QString &text, const QString &caption)
{
    const GiveBackFocus back(parent);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QCoreApplication::translate("Dialogs", "&Yes"),
                                     QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("Dialogs", "&No"),
                                    QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("Dialogs", "Cancel"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    prepareBox(box);
    box.exec();
    if (box.clickedButton() == yes)
        return BoxButton::Yes;
    if (box.clickedButton() == no)
        return BoxButton::No;
    return BoxButton::Cancel;
}

static std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &req,
                                            QFileDialog::AcceptMode mode)
{
    const GiveBackFocus back(parent);
    QFileDialog dialog(parent, req.title, req.folder, toQtFilter(req.filter));
    // Nothing the chooser lists or is typed into it is opened on the GUI thread.
    NameOnlyIcons icons;
    dialog.setIconProvider(&icons);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(req.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !req.confirmOverwrite);
    if (!req.fileName.isEmpty())
        dialog.selectFile(req.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::openFile(QWidget *parent, const FileDialogRequest &req)
{
    return runFileDialog(parent, req, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(QWidget *parent, const FileDialogRequest &req)
{
    return runFileDialog(parent, req, QFileDialog::AcceptSave);
}

std::optional<QColor> QtDialogs::color(QWidget *parent, const QColor &initial)
{
    const GiveBackFocus back(parent);
    const QColor c = QColorDialog::getColor(initial, parent);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> QtDialogs::font(QWidget *parent, const QFont &initial, QColor *color)
{
    const GiveBackFocus back(parent);
    FontDialog dialog(initial, color ? *color : QColor(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (color)
        *color = dialog.selectedColor();
    return dialog.selectedFont();
}

Seam<PrintDialogFunction> &printDialogSeam()
{
    static Seam<PrintDialogFunction> seam(nullptr);
    return seam;
}

bool QtDialogs::print(QWidget *parent, QPrinter *printer, bool setupOnly)
{
    const PrintDialogFunction run = printDialogSeam().get();
    return run && run(parent, printer, setupOnly);
}

QWidget *QtDialogs::activeWindow() const
{
    return QApplication::activeWindow();
}

void installQtDialogs()
{
    static QtDialogs qtDialogs;
    dialogsSeam().set(&qtDialogs);
}
