#include "notes/ui/standardkeys.h"

#include "notes/ui/notemenus.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
QKeySequence closeKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_W);
}
}

void addStandardKeys(NoteMenus &menus)
{
    menus.New1->setShortcut(QKeySequence::New);
    menus.Open1->setShortcut(QKeySequence::Open);
    menus.Save1->setShortcut(QKeySequence::Save);
    menus.Print1->setShortcut(QKeySequence::Print);
    menus.Close1->setShortcut(closeKey());
}

void giveUpCloseKey(QMdiSubWindow &note)
{
    if (QMenu *own = note.systemMenu())
        for (QAction *a : own->actions()) {
            QList<QKeySequence> keys = a->shortcuts();
            if (keys.removeAll(closeKey()) > 0)
                a->setShortcuts(keys);
        }
}
