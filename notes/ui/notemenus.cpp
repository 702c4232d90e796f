/*
 * Builds the shared menus once, in the constructor. Every item is wired through act(), which looks
 * up the followed note only when the item is chosen and runs the handler under guarded(). follow()
 * switches that note: it moves the undo and redo signals over to the new note's editor and sets
 * the enabled states and ticks from it. Just before a menu opens, the note is asked again through
 * Edit1Click and the undo state.
 */
#include "notes/ui/notemenus.h"

#include "notes/ui/editform.h"
#include "notes/ui/exportitem.h"
#include "notes/ui/notezoom.h"
#include "notes/ui/standardkeys.h"
#include "platform/ui/guard.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QTextDocument>
#include <QTextEdit>

NoteMenus::NoteMenus(QWidget *parent, const QList<QAction *> &frameItems)
    : QObject(parent), parent_(parent)
{
    // Order counts. The undo items go in before the first item of Edit1, so createEditMenu must
    // run first, and addZoomItems appends to Character1.
    createFileMenu(frameItems);
    createEditMenu();
    createUndoItems();
    createCharacterMenu();
    createPopupMenu();
    addStandardKeys(*this);
    addExportItem(*this);
    addZoomItems(*this);
}

void NoteMenus::act(QAction *item, std::function<void(TEditForm &)> handler)
{
    // note_ is read when the item is chosen, not when it is connected; a deleted note leaves it
    // null, and the choice does nothing.
    connect(item, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (TEditForm *note = note_)
            guarded([&] { handler(*note); }, note);
    });
}

QAction *NoteMenus::item(QMenu *menu, const QString &text, void (TEditForm::*handler)())
{
    QAction *a = menu->addAction(text);
    act(a, [handler](TEditForm &note) { (note.*handler)(); });
    return a;
}

void NoteMenus::createFileMenu(const QList<QAction *> &frameItems)
{
    File1 = new QMenu(TEditForm::tr("&File"), parent_);
    // Only exactly three items are taken, in the order New, Open, Exit. Any other count, the empty
    // default included, makes unconnected items of the menu's own.
    if (frameItems.size() == 3) {
        New1 = frameItems[0];
        Open1 = frameItems[1];
        Exit1 = frameItems[2];
    } else {
        New1 = new QAction(TEditForm::tr("&New"), File1);
        Open1 = new QAction(TEditForm::tr("&Open..."), File1);
        Exit1 = new QAction(TEditForm::tr("E&xit"), File1);
    }
    File1->addActions({New1, Open1});
    Close1 = item(File1, TEditForm::tr("&Close"), &TEditForm::Close1Click);
    Save1 = item(File1, TEditForm::tr("&Save"), &TEditForm::Save1Click);
    Saveas1 = item(File1, TEditForm::tr("Save &as..."), &TEditForm::Saveas1Click);
    Print1 = item(File1, TEditForm::tr("&Print"), &TEditForm::Print1Click);
    Printersetup1 = item(File1, TEditForm::tr("Printer setup..."), &TEditForm::Printersetup1Click);
    File1->addSeparator();
    // Exit goes last, below the separator and after the note's own File items.
    File1->addAction(Exit1);
}

void NoteMenus::createEditMenu()
{
    Edit1 = new QMenu(TEditForm::tr("&Edit"), parent_);
    Cut1 = item(Edit1, TEditForm::tr("Cu&t"), &TEditForm::Cut1Click);
    Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = item(Edit1, TEditForm::tr("&Copy"), &TEditForm::Copy1Click);
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = item(Edit1, TEditForm::tr("&Paste"), &TEditForm::Paste1Click);
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Delete1 = item(Edit1, TEditForm::tr("De&lete"), &TEditForm::Delete1Click);
    Delete1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Edit1->addSeparator();
    Selectall1 = item(Edit1, TEditForm::tr("Select &all"), &TEditForm::Selectall1Click);
    Selectall1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(Edit1, &QMenu::aboutToShow, this, [this] { showEditItems(); });
}

void NoteMenus::createUndoItems()
{
    // "&Undo" and "&Redo" at the head of "&Edit", each enabled while the note has
    // something to undo or redo. Redo answers Ctrl+Y and Ctrl+Shift+Z alike.
    QAction *first = Edit1->actions().value(0);
    Undo1 = new QAction(TEditForm::tr("&Undo"), Edit1);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = new QAction(TEditForm::tr("&Redo"), Edit1);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edit1->insertActions(first, {Undo1, Redo1});
    Edit1->insertSeparator(first);
    act(Undo1, [](TEditForm &note) { note.Editor->undo(); });
    act(Redo1, [](TEditForm &note) { note.Editor->redo(); });
    // Edit1 has two aboutToShow handlers: first the note's Edit1Click from createEditMenu, then
    // the undo state.
    connect(Edit1, &QMenu::aboutToShow, this, [this] { showUndo(); });
}

void NoteMenus::createCharacterMenu()
{
    Character1 = new QMenu(TEditForm::tr("&Character"), parent_);
    Left1 = Character1->addAction(TEditForm::tr("&Left"));
    Right1 = Character1->addAction(TEditForm::tr("&Right"));
    Center1 = Character1->addAction(TEditForm::tr("&Center"));
    // The three alignment items are checkable but not exclusive. Each passes itself to AlignClick,
    // and showChoices sets the ticks from the note's aligned_.
    for (QAction *a : {Left1, Right1, Center1}) {
        a->setCheckable(true);
        act(a, [a](TEditForm &note) { note.AlignClick(a); });
    }
    // Left and word wrap stay ticked until a note is followed.
    Left1->setChecked(true);
    Character1->addSeparator();
    Wordwrap1 = item(Character1, TEditForm::tr("&Word wrap"), &TEditForm::Wordwrap1Click);
    Wordwrap1->setCheckable(true);
    Wordwrap1->setChecked(true);
    Character1->addSeparator();
    Font1 = item(Character1, TEditForm::tr("&Font..."), &TEditForm::Font1Click);
}

void NoteMenus::createPopupMenu()
{
    PopupMenu1 = new QMenu(parent_);
    Cut2 = item(PopupMenu1, TEditForm::tr("Cu&t"), &TEditForm::Cut1Click);
    Copy2 = item(PopupMenu1, TEditForm::tr("&Copy"), &TEditForm::Copy1Click);
    Paste2 = item(PopupMenu1, TEditForm::tr("&Paste"), &TEditForm::Paste1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { showEditItems(); });
}

void NoteMenus::adopt(QMdiSubWindow &note)
{
    giveUpCloseKey(note);
}

TEditForm *NoteMenus::note() const
{
    return note_;
}

void NoteMenus::follow(TEditForm *note)
{
    // Following the same note again does nothing, nullptr included.
    if (note == note_)
        return;
    // The old note's editor stops driving Undo1 and Redo1 before the new one is wired.
    disconnect(undo_);
    disconnect(redo_);
    note_ = note;
    // With no note the items keep their last state, and act() ignores every choice.
    if (!note)
        return;
    // The editor passes on its present document's news, also after a file gave it a new
    // one; the menu checks again as it opens.
    undo_ = connect(note->Editor, &QTextEdit::undoAvailable, Undo1, &QAction::setEnabled);
    redo_ = connect(note->Editor, &QTextEdit::redoAvailable, Redo1, &QAction::setEnabled);
    // The signals report only changes, so the present state is read once now.
    showUndo();
    showChoices();
}

void NoteMenus::showEditItems()
{
    if (TEditForm *note = note_)
        guarded([note] { note->Edit1Click(); }, note);
}

void NoteMenus::showUndo()
{
    if (!note_)
        return;
    const QTextDocument *doc = note_->Editor->document();
    Undo1->setEnabled(doc->isUndoAvailable());
    Redo1->setEnabled(doc->isRedoAvailable());
}

// Reached only from follow() past its null check, so note_ is set here.
void NoteMenus::showChoices()
{
    // The ticks show the choices made in this note.
    for (QAction *a : {Left1, Right1, Center1})
        a->setChecked(a == note_->aligned_);
    // Any wrap mode other than NoWrap ticks Word wrap.
    Wordwrap1->setChecked(note_->Editor->lineWrapMode() != QTextEdit::NoWrap);
}
