/*
 * Inserts Undo and Redo, followed by a separator, at the top of a note's Edit menu. Their enabled
 * state follows the editor's undoAvailable and redoAvailable signals, and it is also read again
 * from the document when the menu opens and once at setup.
 */
#include "notes/ui/undoitems.h"

#include "notes/ui/editform.h"
#include "platform/ui/guard.h"

#include <QMenu>
#include <QTextDocument>
#include <QTextEdit>

namespace {
void refresh(TEditForm &note)
{
    const QTextDocument *doc = note.Editor->document();
    note.Undo1->setEnabled(doc->isUndoAvailable());
    note.Redo1->setEnabled(doc->isRedoAvailable());
}
}  // namespace

void addUndoItems(TEditForm &note)
{
    QMenu *menu = note.Edit1;
    // Null for an empty menu; inserting before null appends.
    QAction *first = menu->actions().value(0);
    note.Undo1 = new QAction(TEditForm::tr("&Undo"), menu);
    note.Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    note.Redo1 = new QAction(TEditForm::tr("&Redo"), menu);
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z; the first is the one the menu shows.
    note.Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu->insertActions(first, {note.Undo1, note.Redo1});
    // Undo and Redo already stand before first, so this separator falls between them and the old
    // items.
    menu->insertSeparator(first);
    QTextEdit *editor = note.Editor;
    QObject::connect(note.Undo1, &QAction::triggered, &note,
                     guard(&note, [editor] { editor->undo(); }));
    QObject::connect(note.Redo1, &QAction::triggered, &note,
                     guard(&note, [editor] { editor->redo(); }));
    // The editor passes on its present document's news, also after a file gave it a new
    // one; the menu checks again as it opens.
    QObject::connect(editor, &QTextEdit::undoAvailable, note.Undo1, &QAction::setEnabled);
    QObject::connect(editor, &QTextEdit::redoAvailable, note.Redo1, &QAction::setEnabled);
    QObject::connect(menu, &QMenu::aboutToShow, &note, [&note] { refresh(note); });
    // The signals report only changes, so the starting state is read here once.
    refresh(note);
}
