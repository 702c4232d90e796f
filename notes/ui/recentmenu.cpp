/*
 * Builds a Recent files submenu, puts it just after the Open item of a File menu, and refills it
 * from recentfiles::list() each time it is about to show. Each item holds its own path. Choosing
 * an item opens that file through the caller's open function if the file still exists. Otherwise
 * the path is taken off the list and the user is warned.
 */
#include "notes/ui/recentmenu.h"

#include "notes/core/recentfiles.h"
#include "notes/ui/editform.h"
#include "platform/core/dialogs.h"
#include "platform/ui/guard.h"

#include <QFileInfo>
#include <QMenu>

namespace {
void chosen(const QString &path, const std::function<void(const QString &)> &open,
            QWidget *parent)
{
    // Existence is checked when the item is chosen, not when the menu is filled, so a file removed
    // while the menu was open is still caught here.
    if (QFileInfo::exists(path)) {
        open(path);
        return;
    }
    recentfiles::remove(path);
    dialogs().message(parent,
                      TEditForm::tr("%1 no longer exists; it is taken off the recent files.")
                          .arg(path),
                      applicationTitle(), BoxIcon::Warning);
}

void fill(QMenu *menu, const std::function<void(const QString &)> &open, QWidget *parent)
{
    menu->clear();
    const QStringList paths = recentfiles::list();
    if (paths.isEmpty()) {
        menu->addAction(TEditForm::tr("(none)"))->setEnabled(false);
        return;
    }
    // Items are numbered from 1 and get that digit as their mnemonic. Ampersands in the path are
    // doubled so they show as written; for example, the third path "/x/R&D.txt" becomes "&3
    // /x/R&&D.txt".
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction *a = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace(u'&', u"&&"_qs)));
        QObject::connect(a, &QAction::triggered, parent,
                         guard(parent, [path, open, parent] { chosen(path, open, parent); }));
    }
}
}  // namespace

QAction *addRecentMenu(QMenu *fileMenu, QAction *openItem,
                       std::function<void(const QString &)> open, QWidget *parent)
{
    auto *recent = new QMenu(TEditForm::tr("&Recent files"), fileMenu);
    recent->setObjectName(QStringLiteral("Recentfiles1"));
    const QList<QAction *> items = fileMenu->actions();
    // If openItem is missing, indexOf gives -1 and at is 0, so the submenu goes first. If openItem
    // is last, value(at) is null and insertMenu appends at the end.
    const qsizetype at = items.indexOf(openItem) + 1;
    fileMenu->insertMenu(items.value(at), recent);
    // The menu is refilled on every showing, so notes opened or saved since the last showing are
    // listed.
    QObject::connect(recent, &QMenu::aboutToShow, parent,
                     guard(parent, [recent, open, parent] { fill(recent, open, parent); }));
    return recent->menuAction();
}
