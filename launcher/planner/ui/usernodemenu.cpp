#include "launcher/planner/ui/usernodemenu.h"

#include "launcher/calendar/core/calendarmodule.h"
#include "launcher/calendar/sync/syncaccount.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/planner/ui/reminderdialog.h"
#include "launcher/planner/ui/syncdialog.h"
#include "platform/core/clocksource.h"
#include "platform/core/dialogs.h"
#include "platform/core/messagebox.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <exception>
#include <memory>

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
    const icsfiles::ExportReport r = requiredCalendarModule().exportUser(
        grid->Path(), grid->User(), *file, clocksource::now());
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
    // A large calendar takes seconds to read: the window keeps drawing meanwhile, but
    // takes no input until the entries are in.
    icsfiles::ImportReport r;
    std::exception_ptr failed;
    const QString folder = grid->Path();
    const QString user = grid->User();
    const QDate today = clocksource::now().date();
    CalendarModule &calendar = requiredCalendarModule();  // loaded on this thread
    std::unique_ptr<QThread> reader(QThread::create([&] {
        try {
            r = calendar.importUser(folder, user, *file, today);
        } catch (...) {
            failed = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(reader.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    QWidget *window = grid->window();
    window->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reader->start();
    waiting.exec();
    reader->wait();  // also when the program is asked to end meanwhile
    QApplication::restoreOverrideCursor();
    window->setEnabled(true);
    if (failed)
        std::rethrow_exception(failed);
    grid->ClearDay();
    grid->LoadDay();
    grid->FillTree();
    appMessageBox(r.summary(), caption(), parent);
}

namespace {
// Keeps the logged-in user's planner in step with their calendar, when they turned it
// on: after a login or a saved day (both refill the tree), every few minutes, and once
// more after a change the calendar brought. The grid saves what is on show first, and
// shows the day again from the file when the calendar changed it.
class CalendarSync : public QObject {
public:
    static constexpr int kEveryMs = 5 * 60 * 1000;

    CalendarSync(QTreeView *tree, TPlanning *grid)
        : QObject(tree), grid_(grid), window_(tree->window())
    {
        soon_.setSingleShot(true);
        soon_.setInterval(1000);
        connect(&soon_, &QTimer::timeout, this, &CalendarSync::start);
        every_.setInterval(kEveryMs);
        connect(&every_, &QTimer::timeout, this, &CalendarSync::start);
        every_.start();
        connect(tree->model(), &QAbstractItemModel::modelReset, &soon_,
                qOverload<>(&QTimer::start));
    }
    void now() { soon_.start(0); }

private:
    void start()
    {
        // While one runs, the runner keeps this request and runs it once that one is over,
        // so a day saved meanwhile goes too.
        const QString user = grid_->User();
        if (user.isEmpty())
            return;
        // The calendar module is loaded for the first user who turned synchronisation on.
        if (!runner_) {
            if (!syncaccount::read(grid_->Path(), user).on)
                return;
            SyncReport missing;
            CalendarModule *calendar = calendarModule(&missing.problem);
            if (!calendar) {
                done(user, missing);
                return;
            }
            runner_ = calendar->syncRequests(
                grid_->Path(), *passwordstore::seam().get(),
                [this](const QString &u, const SyncReport &r) { done(u, r); });
        }
        guarded([this] { grid_->SaveDay(); }, window_);
        runner_->request(user);
    }
    void done(const QString &user, const SyncReport &r)
    {
        if (r.ok && user == grid_->User() && r.received + r.removed + r.conflicts > 0) {
            // The save shows what the calendar brought and keeps what was typed meanwhile.
            guarded(
                [this] {
                    grid_->SaveDay();
                    grid_->FillTree();
                },
                window_);
        }
        // Each problem and each conflict is told once, not at every round.
        const QString told = r.ok ? (r.conflicts ? r.summary() : QString()) : r.summary();
        if (!told.isEmpty() && (r.conflicts || told != lastTold_))
            appMessageBox(told, QCoreApplication::translate("usernodemenu", "Planner"), window_);
        lastTold_ = r.ok ? QString() : told;
    }

    TPlanning *grid_;
    QWidget *window_;
    QTimer soon_;
    QTimer every_;
    QString lastTold_;
    std::unique_ptr<SyncRequests> runner_;  // gone first: its thread reports to this
};
}  // namespace

void install(QTreeView *tree, TPlanning *grid)
{
    auto *sync = new CalendarSync(tree, grid);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        tree, &QWidget::customContextMenuRequested, tree, [tree, grid, sync](QPoint at) {
            if (grid->User().isEmpty() || !grid->isEnabled() || !onUserNode(tree, at))
                return;
            QMenu menu(tree);
            menu.setAccessibleName(QCoreApplication::translate("usernodemenu", "Calendar files"));
            QWidget *window = tree->window();
            menu.addAction(QCoreApplication::translate("usernodemenu", "&Export to iCalendar..."),
                           tree, guard(window, [grid, window] { exportCalendar(grid, window); }));
            menu.addAction(QCoreApplication::translate("usernodemenu", "&Import from iCalendar..."),
                           tree, guard(window, [grid, window] { importCalendar(grid, window); }));
            menu.addSeparator();
            menu.addAction(QCoreApplication::translate("usernodemenu", "&Reminders..."), tree,
                           guard(window, [grid, window] {
                               reminderdialog::edit(grid->Path(), grid->User(), window);
                           }));
            menu.addAction(QCoreApplication::translate("usernodemenu",
                                                       "&Calendar synchronisation..."),
                           tree, guard(window, [grid, window, sync] {
                               if (syncdialog::edit(grid->Path(), grid->User(), window))
                                   sync->now();
                           }));
            menu.exec(tree->viewport()->mapToGlobal(at));
        });
}
}  // namespace usernodemenu
