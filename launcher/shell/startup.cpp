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
#include "launcher/shell/controlbox.h"
#include "launcher/shell/frontwindow.h"
#include "platform/core/apperror.h"
#include "platform/core/commandline.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/justone.h"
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

// A signal ending the session ends the launcher as "Exit" does: the box's place is
// stored, and the planner saves its shown day as the windows go. Nobody may be there to
// close an error box, so a place that could not be stored is told on the error output.
// The session manager's request to save stores both at once, and the launcher goes on.
void followSessionEnd(SessionEnd &end)
{
    QObject::connect(&end, &SessionEnd::endRequested, [] {
        if (auto *box = windowSet().Form1.form()) {
            try {
                box->savePosition();
            } catch (const AppError &e) {
                qWarning("%s.", qPrintable(e.message()));
            }
        }
        endProgram();
    });
    QObject::connect(&end, &SessionEnd::commitRequested, [] {
        const WindowSet &w = windowSet();
        if (auto *planner = w.MainFormer.form())
            guarded([planner] { planner->Planning1->SaveDay(); });
        if (auto *box = w.Form1.form())
            guarded([box] { box->savePosition(); });
    });
}
}  // namespace

void createWindowSet()
{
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

void destroyWindowSet()
{
    WindowSet &w = windowSet();
    const auto destroy = [](auto &window) {
        delete window.widget();
        window = {};
    };
    // The planner goes first of all so that it saves its day while the rest still stands.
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
    installTranslations(QStringLiteral("quorvelstart"));
    // The windows are gone and their files written before the application goes.
    return endWithoutTeardown(runWindows(app));
}
