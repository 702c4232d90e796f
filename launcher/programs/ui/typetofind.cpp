/*
 * A search frame over the main screen: type() shows it and feeds the line edit, whose text changes
 * run Edit1Change, which builds a FindIndex once per search and lists up to kShown matches. Enter
 * or an activated row emits chosen with that match's menu and gadget. The frame filters its edit's
 * keys and the main screen's events, clearing itself when the main screen hides; clear() drops the
 * index, so the next search reads the menus again.
 */
#include "launcher/programs/ui/typetofind.h"

#include "launcher/common/programstate.h"
#include "launcher/common/programfolder.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

TypeToFind::TypeToFind(QWidget *mainScreen) : QFrame(mainScreen)
{
    setObjectName(QStringLiteral("TypeToFind"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The desktop's own colours, light or dark, whatever the main screen paints.
    setPalette(QApplication::palette());
    setAutoFillBackground(true);

    Edit1 = new QLineEdit(this);
    Edit1->setAccessibleName(tr("Find a gadget"));
    Edit1->setPlaceholderText(tr("Type to find"));
    Edit1->installEventFilter(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setAccessibleName(tr("Gadgets found"));
    ListBox1->setFocusPolicy(Qt::NoFocus);
    connect(ListBox1, &QListWidget::itemActivated, this,
            guard(this, [this] { startChosen(); }));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Edit1);
    layout->addWidget(ListBox1);
    connect(Edit1, &QLineEdit::textChanged, this, guard(this, [this] { Edit1Change(); }));
    mainScreen->installEventFilter(this);
    hide();
}

void TypeToFind::placeOver()
{
    const QWidget *screen = parentWidget();
    const int width = 360;
    // Centred over at most the first 801 pixels of the screen's width, 80 down; e.g. a 1000-wide
    // screen gives x = (801 - 360) / 2 = 220. The height is 40 plus kShown rows of font height
    // plus 6.
    setGeometry((std::min(screen->width(), 801) - width) / 2, 80, width,
                40 + kShown * (fontMetrics().height() + 6));
}

void TypeToFind::type(const QString &text)
{
    if (isHidden()) {
        placeOver();
        show();
        raise();
    }
    // Focus goes to the edit first so later keys pass its filter; insert raises textChanged and so
    // Edit1Change.
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->insert(text);
}

void TypeToFind::clear()
{
    // Taken before hiding, which can move focus away; focus is handed back to the main screen only
    // if the edit had it.
    const bool hadFocus = Edit1->hasFocus();
    Edit1->clear();
    // Dropping the index makes the next search build it anew.
    index_.reset();
    hide();
    if (hadFocus && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void TypeToFind::Edit1Change()
{
    const QString query = Edit1->text();
    if (query.isEmpty()) {
        clear();
        return;
    }
    // The menus are read when a search begins, so that it sees every edit made before.
    if (!index_)
        index_ = FindIndex::build(programfolder::config(QStringLiteral("\\ConFigs\\Main.ini")),
                                  desktopEntries());
    // shown_ keeps the index positions of the matches in row order, so a list row maps back to its
    // item through shown_.
    shown_ = index_->match(query, kShown);
    ListBox1->clear();
    for (const qsizetype i : shown_) {
        const Findable &f = index_->item(i);
        QString text = f.caption.isEmpty() ? f.name : f.caption;
        // The name is added in brackets only when it differs from the caption; e.g. caption
        // "Notes" of name "Text Editor" shows "Notes  (Text Editor)".
        if (!f.name.isEmpty() && f.name != f.caption)
            text += QStringLiteral("  (%1)").arg(f.name);
        ListBox1->addItem(text);
    }
    if (!shown_.isEmpty())
        ListBox1->setCurrentRow(0);
}

void TypeToFind::startChosen()
{
    const int row = ListBox1->currentRow();
    // Returns quietly with no index or with a row outside the matches.
    if (!index_ || row < 0 || row >= shown_.size())
        return;
    // Copied by value because clear() resets index_ before chosen is emitted.
    const Findable f = index_->item(shown_[row]);
    clear();
    Q_EMIT chosen(f.menu, f.gadget);
}

bool TypeToFind::Edit1Key(QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The list never takes focus, so the edit moves its current row, stopping at either end.
        const int step = key->key() == Qt::Key_Up ? -1 : 1;
        const int row = ListBox1->currentRow() + step;
        if (row >= 0 && row < ListBox1->count())
            ListBox1->setCurrentRow(row);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so a held Enter starts the gadget only once.
        if (!key->isAutoRepeat())
            guarded([this] { startChosen(); }, this);
        return true;
    case Qt::Key_Escape:
        clear();
        return true;
    default:
        // A key held down while a gadget is clicked opens the editor, as on the main
        // screen itself.
        editstate::editKeyFlag() = 1;
        return false;
    }
}

bool TypeToFind::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Edit1) {
        if (e->type() == QEvent::KeyPress)
            return Edit1Key(static_cast<QKeyEvent *>(e));
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(e)->isAutoRepeat())
            editstate::editKeyFlag() = 0;
        return false;
    }
    // Hiding the main screen clears and hides the search too.
    if (watched == parentWidget() && e->type() == QEvent::Hide)
        clear();
    return false;
}
