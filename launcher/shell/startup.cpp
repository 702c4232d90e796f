#include "launcher/shell/startup.h"

#include "launcher/alarm/ui/alarmdialog.h"
#include "launcher/alarm/ui/remindercall.h"
#include "launcher/calendar/core/desktopnotice.h"
#include "launcher/calendar/core/reminderschedule.h"
#include "launcher/calendar/core/icscommand.h"
#include "launcher/common/folderchoice.h"
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/editor/ui/gadgeteditor.h"
#include "launcher/extras/ui/aboutbox.h"
#include "launcher/extras/ui/screenblanker.h"
#include "launcher/menus/core/menufile.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/planner/ui/plannerwindow.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/programs/core/refill.h"
#include "launcher/programs/ui/typetofind.h"
#include "launcher/shell/accessibleroles.h"
#include "launcher/shell/controlbox.h"
#include "launcher/shell/frontwindow.h"
#include "launcher/shell/hotkey.h"
#include "platform/core/apperror.h"
#include "platform/core/commandline.h"
#include "platform/core/desktopentries.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/justone.h"
#include "platform/ui/keyboard.h"
#include "platform/core/programicon.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/quickend.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/translations.h"
#include "platform/ui/x11desktopstartup.h"
#include "platform/core/x11choice.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
// The name the single-instance lock is taken under: the executable's name without
// extension, every letter after the first in lower case.
QString lockName()
{
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return base.left(1) + base.mid(1).toLower();
}

bool &endedBySignal()
{
    static bool bySignal = false;
    return bySignal;
}

// A signal ending the session ends the launcher; the planner's shown day is saved on the
// way out (endWindowSet), and the box's place is left as it was stored by Exit. The
// session manager's request to save saves the day at once, and the launcher goes on.
void followSessionEnd(SessionEnd &end)
{
    QObject::connect(&end, &SessionEnd::endRequested, [] {
        endedBySignal() = true;
        endProgram();
    });
    QObject::connect(&end, &SessionEnd::commitRequested, [] {
        TMainFormer *planner = windowSet().MainFormer.form();
        if (planner && planner->Planning1)
            guarded([planner] { planner->Planning1->SaveDay(); });
    });
}
// Reminders of the planner's entries ring as the alarm does, and show on the desktop
// where it takes notifications.
void ringReminders(const QList<Reminder> &due)
{
    QStringList lines;
    for (const Reminder &r : due)
        lines.append(r.user + QStringLiteral(": ") + r.text());
    const QString text = lines.join(QLatin1Char('\n'));
    desktopnotice::show(QCoreApplication::translate("TPlanning", "Planner"), text);
    if (auto *box = windowSet().Form1.form())
        guarded([&] { reminderCall(*box->player(), text); });
}
}  // namespace

void createWindowSet()
{
    createControlBox();
    createHiddenWindows();
}

void createControlBox()
{
    installAccessibleRoles();
    WindowSet &w = windowSet();
    guarded([&] { w.Form1.set(new TForm1(folderchoice::positionFile())); });
}

void createHiddenWindows()
{
    WindowSet &w = windowSet();
    guarded([&] {
        auto *mainScreen = new TMainForm;
        w.MainForm.set(mainScreen);
        // The finder is made at the first letter: its text field lays out text when it
        // is made, which reads the whole font database while the box is still on its
        // way to the screen.
        QObject::connect(mainScreen, &TMainForm::findTyped, mainScreen,
                         [mainScreen](const QString &text) {
                             auto *finder = mainScreen->findChild<TypeToFind *>(
                                 QString(), Qt::FindDirectChildrenOnly);
                             if (!finder) {
                                 finder = new TypeToFind(mainScreen);
                                 QObject::connect(finder, &TypeToFind::chosen, mainScreen,
                                                  [mainScreen](const QString &menu, int n) {
                                                      guarded([&] {
                                                          mainScreen->activateFound(menu, n);
                                                      }, mainScreen);
                                                  });
                             }
                             finder->type(text);
                         });
    });
    guarded([&] {
        auto *editor = new TForm2([] {
            if (TMainForm *screen = windowSet().MainForm.form())
                screen->ShowMenu();
        });
        w.Form2.set(editor);
        QObject::connect(editor, &TForm2::closed, [] {
            if (TMainForm *screen = windowSet().MainForm.form())
                screen->takeBackFocus(editstate::editedGadgetNumber());
        });
    });
    guarded([&] { w.MainFormer.set(new TMainFormer); });
    guarded([&] {
        if (TForm1 *box = w.Form1.form())
            w.Alarm1.set(new TAlarm1(box->alarmTimer()));
    });
    guarded([&] { w.Form3.set(new TForm3); });
    guarded([&] { w.Form4.set(new TForm4); });
}

void endWindowSet(bool bySignal)
{
    // Nobody may be left to answer a box at a session's end: a failure goes to the error
    // output and the end goes on.
    // A planner never shown has built no grid, and has no day to save.
    TMainFormer *planner = windowSet().MainFormer.form();
    if (planner && planner->Planning1)
        planner->Planning1->End(bySignal ? TPlanning::EndReport::ErrorOutput
                                         : TPlanning::EndReport::Box);
}

void destroyWindowSet()
{
    WindowSet &w = windowSet();
    const auto destroy = [](auto &window) {
        delete window.widget();
        window = {};
    };
    destroy(w.MainFormer);
    destroy(w.Form4);
    destroy(w.Form3);
    destroy(w.Alarm1);
    destroy(w.Form2);
    destroy(w.MainForm);
    destroy(w.Form1);
}

namespace {
int runWindows(QApplication &app)
{
    TJustOne32 JustOne321(lockName());
    // A second start brings the running launcher forward and ends without a window; where
    // the running one cannot be reached, it goes on as a launcher of its own.
    if (!JustOne321.isFirst() && JustOne321.activateFirst())
        return 0;
    setApplicationTitle(QStringLiteral("Quorvel Start"));
    // Away from a program folder (a desktop menu, log-in), the user's own one is entered;
    // the first time, it is laid out and the program menus filled from the desktop's
    // programs. A portable folder is left as it is.
    guarded([] {
        const folderchoice::Places places = folderchoice::installedPlaces();
        const bool firstInstalled =
            !folderchoice::holdsStartMenu(places.working) && !QFileInfo::exists(places.data);
        const QString folder = folderchoice::choose(places);
        QDir::setCurrent(folder);
        if (firstInstalled && folderchoice::holdsStartMenu(folder))
            programrefill::fillFromDesktop(folder);
    });

    SessionEnd sessionEnd;
    followSessionEnd(sessionEnd);
    createControlBox();
    // The main screen (56 gadgets) and the other hidden windows are made once the box is
    // on its way to the screen, before the first click or key can reach them. Without its
    // start menu, the main screen asks whether to end before anything shows, as ever.
    const bool startMenuFound = fileExists(TMainForm::startMenuFile());
    if (!startMenuFound)
        createHiddenWindows();
    int result = 0;
    if (!programEndRequested() && windowSet().Form1.widget()) {
        QObject::connect(&JustOne321, &TJustOne32::activationRequested,
                         [] { bringFrontWindowForward(windowSet()); });
        std::unique_ptr<LauncherHotKey> hotKey;
        // Programs started from desktop entries are announced to the desktop.
        const std::unique_ptr<X11StartupNotice> startupNotice = X11StartupNotice::create();
        startupNoticeSeam().set(startupNotice.get());
        windowSet().Form1.widget()->show();
        if (startMenuFound)
            QTimer::singleShot(0, [] { createHiddenWindows(); });
        // The windows' icon is read and handed to the window system once the box is on
        // its way: the box needs none to show itself.
        QTimer::singleShot(0, [] {
            QApplication::setWindowIcon(programIcon(QStringLiteral("org.quorvel.QuorvelStart")));
        });
        ReminderSchedule reminders(programfolder::path() + QLatin1Char('/'));
        QObject::connect(&reminders, &ReminderSchedule::due, ringReminders);
        // Reading the day files waits until the box is on the screen.
        QTimer::singleShot(0, &reminders, &ReminderSchedule::start);
        // Taken once the box is up, so that start-up waits on no round trip to the server.
        QTimer::singleShot(0, [&hotKey] {
            hotKey = LauncherHotKey::start(folderchoice::positionFile());
            windowSet().Form1.form()->setHotKey(hotKey.get());
        });
        result = app.exec();
        endWindowSet(endedBySignal());
        startupNoticeSeam().set(nullptr);
        windowSet().Form1.form()->setHotKey(nullptr);
    }
    destroyWindowSet();
    return result;
}
}  // namespace

// --export-ics and --import-ics: the planner's calendar files, without a display.
static int runCalendarCommand(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    installTranslations(QStringLiteral("quorvelstart"));
    const QStringList arguments = QCoreApplication::arguments();
    QString folder;
    try {
        folder = folderchoice::choose(folderchoice::installedPlaces());
    } catch (const AppError &e) {
        icscommand::terminal().err(e.message() + QLatin1Char('.'));
        return 1;
    }
    return icscommand::run(arguments, folder + QLatin1Char('/'), icscommand::terminal());
}

int runLauncher(int argc, char **argv)
{
    if (icscommand::asked(argc, argv))
        return runCalendarCommand(argc, argv);
    const ProgramOptions options(
        QStringLiteral("Quorvel Start, a desktop launcher and personal organiser."), {},
        QStringLiteral("Commands (no display needed; they ask for USER's planner password):"),
        {{QStringLiteral("--export-ics USER FILE"),
          QStringLiteral("Writes USER's planner entries to the iCalendar FILE.")},
         {QStringLiteral("--import-ics USER FILE"),
          QStringLiteral("Reads the iCalendar FILE into USER's planner.")}});
    if (options.answered(argc, argv))
        return 0;
    X11FirstArguments args(argc, argv);
    // The box sits idle all day but for its clock, a few kilobytes drawn once a second.
    // Through shared memory, each drawing first waits for the X server to have read the
    // one before (a round trip that wakes the GUI thread and the X reader once more a
    // second); sent in the request itself, the copy costs less than the wait. The user's
    // own choice of the variable stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(args.argc(), args.argv());
    options.files(app);  // it takes no files; a wrong option ends here
    app.setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("QuorvelStart"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.QuorvelStart"));
    installFontSubstitutes();
    installQtDialogs();
    followKeyboardUse();
    installTranslations(QStringLiteral("quorvelstart"));
    // The windows are gone and their files written before the application goes.
    return endWithoutTeardown(runWindows(app));
}
