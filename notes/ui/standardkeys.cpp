/*
 * Puts the platform's standard keys on New, Open, Save and Print, and Ctrl+W on Close.
 * giveUpCloseKey takes Ctrl+W off a sub-window's own actions so that Close alone keeps it.
 */
#include "notes/ui/standardkeys.h"

#include "notes/ui/notemenus.h"

#include <QAction>
#include <QMdiSubWindow>

namespace {
QKeySequence closeKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_W);
}
}

void addStandardKeys(QAction *newItem, QAction *openItem)
{
    // QKeySequence::New and QKeySequence::Open resolve to each platform's usual keys.
    newItem->setShortcut(QKeySequence::New);
    openItem->setShortcut(QKeySequence::Open);
}

void addStandardKeys(NoteMenus &menus)
{
    addStandardKeys(menus.New1, menus.Open1);
    menus.Save1->setShortcut(QKeySequence::Save);
    menus.Print1->setShortcut(QKeySequence::Print);
    menus.Close1->setShortcut(closeKey());
}

void giveUpCloseKey(QMdiSubWindow &note)
{
    // The window's own items are its actions, with or without their menu.
    for (QAction *a : note.actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        // Only actions that held Ctrl+W are rewritten, and any other keys they have stay.
        if (keys.removeAll(closeKey()) > 0)
            a->setShortcuts(keys);
    }
}
