#include "notes/ui/standardkeys.h"

#include "notes/ui/editform.h"

#include <QAction>
#include <QMenu>

void addStandardKeys(QAction *newItem, QAction *openItem)
{
    newItem->setShortcut(QKeySequence::New);
    openItem->setShortcut(QKeySequence::Open);
}

void addStandardKeys(TEditForm &note)
{
    addStandardKeys(note.New1, note.Open1);
    note.Save1->setShortcut(QKeySequence::Save);
    note.Print1->setShortcut(QKeySequence::Print);
    // Ctrl+W everywhere, on "&Close" alone: where the window's own menu has it too, the
    // key would be ambiguous and do nothing.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_W);
    note.Close1->setShortcut(closeKey);
    if (QMenu *own = note.systemMenu())
        for (QAction *a : own->actions()) {
            QList<QKeySequence> keys = a->shortcuts();
            if (keys.removeAll(closeKey) > 0)
                a->setShortcuts(keys);
        }
}
