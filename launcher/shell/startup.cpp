#include "launcher/shell/startup.h"

#include "launcher/alarm/ui/alarmdialog.h"
#include "launcher/common/folderchoice.h"
#include "launcher/common/programstate.h"
#include "launcher/editor/ui/gadgeteditor.h"
#include "launcher/extras/ui/aboutbox.h"
#include "launcher/extras/ui/screenblanker.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/planner/ui/plannerwindow.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/shell/accessibleroles.h"
#include "launcher/shell/controlbox.h"
#include "launcher/shell/frontwindow.h"
#include "platform/core/commandline.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/justone.h"
#include "platform/ui/keyboard.h"
#include "platform/core/programicon.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/quickend.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/translations.h"
#include "platform/core/x11choice.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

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
}  // namespace

void createWindowSet()
{
    installAccessibleRoles();
    WindowSet &w = windowSet();
    guarded([&] { w.Form1.set(new TForm1(folderchoice::positionFile())); });
    guarded([&] { w.MainForm.set(new TMainForm); });
    guarded([&] {
        w.Form2.set(new TForm2([] {
            if (TMainForm *screen = windowSet().MainForm.form())
                screen->ShowMenu();
        }));
    });
    guarded([&] { w.MainFormer.set(new TMainFormer); });
    guarded([&] { w.Alarm1.set(new TAlarm1(w.Form1.form()->alarmTimer())); });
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
    // Away from a program folder (a desktop menu, log-in), the user's own one is entered.
    guarded([] { QDir::setCurrent(folderchoice::choose(folderchoice::installedPlaces())); });

    SessionEnd sessionEnd;
    followSessionEnd(sessionEnd);
    createWindowSet();
    int result = 0;
    if (!programEndRequested() && windowSet().Form1.widget()) {
        QObject::connect(&JustOne321, &TJustOne32::activationRequested,
                         [] { bringFrontWindowForward(windowSet()); });
        windowSet().Form1.widget()->show();
        result = app.exec();
        endWindowSet(endedBySignal());
    }
    destroyWindowSet();
    return result;
}
}  // namespace

int runLauncher(int argc, char **argv)
{
    const ProgramOptions options(
        QStringLiteral("Quorvel Start, a desktop launcher and personal organiser."));
    if (options.answered(argc, argv))
        return 0;
    X11FirstArguments args(argc, argv);
    QApplication app(args.argc(), args.argv());
    options.files(app);  // it takes no files; a wrong option ends here
    app.setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("QuorvelStart"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.QuorvelStart"));
    QApplication::setWindowIcon(programIcon(QStringLiteral("org.quorvel.QuorvelStart")));
    installFontSubstitutes();
    installQtDialogs();
    followKeyboardUse();
    installTranslations(QStringLiteral("quorvelstart"));
    // The windows are gone and their files written before the application goes.
    return endWithoutTeardown(runWindows(app));
}
