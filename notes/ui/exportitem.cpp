/*
 * Adds an item to the note menus' File menu, directly after the save-as item, that asks for a
 * target path and writes the active note's document there through exportNote.
 */
#include "notes/ui/exportitem.h"

#include "notes/core/noteexport.h"
#include "notes/ui/editform.h"
#include "platform/core/dialogs.h"

#include <QFileInfo>
#include <QMenu>
#include <QTextEdit>

namespace {
void exportClick(TEditForm &note)
{
    FileDialogRequest request;
    request.title = TEditForm::tr("Export As");
    request.filter = QString::fromLatin1(kExportFilter);
    const QFileInfo named(note.fileName());
    // An untitled note has no folder of its own, so the dialog opens with no folder. The proposed
    // name is the base name plus ".pdf", so "notes.txt" becomes "notes.pdf".
    request.folder = note.fileName() == TEditForm::untitledName() ? QString() : named.absolutePath();
    request.fileName = named.completeBaseName() + QStringLiteral(".pdf");
    const std::optional<QString> path = dialogs().saveFile(&note, request);
    if (path)
        exportNote(*note.Editor->document(), *path);
}
}  // namespace

void addExportItem(NoteMenus &menus)
{
    QMenu *menu = menus.File1;
    const QList<QAction *> items = menu->actions();
    auto *item = new QAction(TEditForm::tr("&Export as..."), menu);
    item->setObjectName(QStringLiteral("Exportas1"));
    // The item goes before the action that follows the save-as item. If that index is past the
    // end, value gives null and insertAction appends the item.
    menu->insertAction(items.value(items.indexOf(menus.Saveas1) + 1), item);
    menus.act(item, exportClick);
}
