// Jotterly, the notes editor: one frame per graphical session; a second start brings
// the running one forward, hands it the files it was given and ends. It runs on the
// session's own window system.
#include "notes/ui/frameform.h"
#include "notes/ui/lazyiconstyle.h"
#include "platform/core/commandline.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/justone.h"
#include "platform/ui/printdialog.h"
#include "platform/core/programicon.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/translations.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const ProgramOptions options(QStringLiteral(
                                     "Jotterly, the rich-text notes editor of Quorvel Start."),
                                 QStringLiteral("Notes to open (RTF or plain text)."));
    if (options.answered(argc, argv))
        return 0;
    QApplication app(argc, argv);
    const QStringList files = options.files(app);
    QApplication::setStyle(new LazyIconStyle);
    installFontSubstitutes();
    installQtDialogs();
    installPrintDialogs();
    installTranslations(QStringLiteral("jotterly"));
    QApplication::setApplicationName(QStringLiteral("Jotterly"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Jotterly"));
    QApplication::setWindowIcon(programIcon(QStringLiteral("org.quorvel.Jotterly")));
    setApplicationTitle(QStringLiteral("Jotterly"));  // the error box's caption
    TJustOne32 JustOne321(QStringLiteral("Jotterly"));
    // Where the running one cannot be reached, this start goes on as a window of its own.
    if (!JustOne321.isFirst() && JustOne321.activateFirst(files))
        return 0;
    TFrameForm frame(nullptr, TFrameForm::Bars::AfterShowing);
    JustOne321.setWindowToActivate(&frame);
    QObject::connect(&JustOne321, &TJustOne32::filesRequested, &frame, &TFrameForm::openFiles);
    // The session ending asks nothing: changed notes are kept for the next start, which
    // opens them again, and the program ends without closing its windows one by one.
    SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &SessionEnd::endRequested, &frame, [&frame] {
        guarded([&frame] { frame.keepChangedNotes(); }, &frame);
        QCoreApplication::exit(0);
    });
    QObject::connect(&sessionEnd, &SessionEnd::commitRequested, &frame,
                     [&frame] { guarded([&frame] { frame.keepChangedNotes(); }, &frame); });
    // Mapped before any text is measured; the bars, and the fonts they need, come before
    // the first drawing.
    frame.show();
    frame.addBars();
    guarded([&frame] { frame.reopenKeptNotes(); }, &frame);
    frame.openFiles(files);
    return app.exec();
}
