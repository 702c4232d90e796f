#include "launcher/planner/ui/usernodemenu.h"

#include "launcher/calendar/core/icsfiles.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/planner/ui/reminderdialog.h"
#include "platform/core/clocksource.h"
#include "platform/core/dialogs.h"
#include "platform/core/messagebox.h"
#include "platform/ui/guard.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTreeView>

namespace usernodemenu {
namespace {
const char kFilter[] = QT_TRANSLATE_NOOP("usernodemenu", "iCalendar (*.ics)|*.ics");

QString caption()
{
    return QCoreApplication::translate("usernodemenu", "Planner");
}

bool onUserNode(QTreeView *tree, QPoint at)
{
    const QModelIndex node = tree->indexAt(at);
    return node.isValid() && !node.parent().isValid() && node.row() == 0;
}
}  // namespace

void exportCalendar(TPlanning *grid, QWidget *parent)
{
    grid->SaveDay();  // what is on show goes too
    FileDialogRequest req;
    req.title = QCoreApplication::translate("usernodemenu", "Export to iCalendar");
    req.filter = QCoreApplication::translate("usernodemenu", kFilter);
    req.fileName = grid->User() + QStringLiteral(".ics");
    const std::optional<QString> file = dialogs().saveFile(parent, req);
    if (!file)
        return;
    const icsfiles::ExportReport r = icsfiles::exportUser(grid->Path(), grid->User(), *file,
                                                          clocksource::now());
    appMessageBox(QCoreApplication::translate("usernodemenu", "Entries written to %1: %2.")
                      .arg(*file)
                      .arg(r.written),
                  caption(), parent);
}

void importCalendar(TPlanning *grid, QWidget *parent)
{
    grid->SaveDay();
    FileDialogRequest req;
    req.title = QCoreApplication::translate("usernodemenu", "Import from iCalendar");
    req.filter = QCoreApplication::translate("usernodemenu", kFilter);
    req.mustExist = true;
    const std::optional<QString> file = dialogs().openFile(parent, req);
    if (!file)
        return;
    const icsfiles::ImportReport r = icsfiles::importUser(grid->Path(), grid->User(), *file,
                                                          clocksource::now().date());
    grid->ClearDay();
    grid->LoadDay();
    grid->FillTree();
    appMessageBox(r.summary(), caption(), parent);
}

void install(QTreeView *tree, TPlanning *grid)
{
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QWidget::customContextMenuRequested, tree, [tree, grid](QPoint at) {
        if (grid->User().isEmpty() || !grid->isEnabled() || !onUserNode(tree, at))
            return;
        QMenu menu(tree);
        menu.setAccessibleName(QCoreApplication::translate("usernodemenu", "Calendar files"));
        QWidget *window = tree->window();
        menu.addAction(QCoreApplication::translate("usernodemenu", "&Export to iCalendar..."), tree,
                       guard(window, [grid, window] { exportCalendar(grid, window); }));
        menu.addAction(QCoreApplication::translate("usernodemenu", "&Import from iCalendar..."),
                       tree, guard(window, [grid, window] { importCalendar(grid, window); }));
        menu.addSeparator();
        menu.addAction(QCoreApplication::translate("usernodemenu", "&Reminders..."), tree,
                       guard(window, [grid, window] {
                           reminderdialog::edit(grid->Path(), grid->User(), window);
                       }));
        menu.exec(tree->viewport()->mapToGlobal(at));
    });
}
}  // namespace usernodemenu
