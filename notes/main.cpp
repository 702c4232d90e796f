// Jotterly, the notes editor: one frame per user session; a second start brings the
// running one forward and ends.
#include "notes/ui/frameform.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/justone.h"
#include "platform/printdialog.h"
#include "platform/qtdialogs.h"
#include "platform/translations.h"
#include "platform/x11choice.h"

#include <QApplication>

int main(int argc, char **argv)
{
    preferX11Platform();
    QApplication app(argc, argv);
    installFontSubstitutes();
    installQtDialogs();
    installPrintDialogs();
    installTranslations(QStringLiteral("jotterly"));
    QApplication::setApplicationName(QStringLiteral("Jotterly"));
    setApplicationTitle(QStringLiteral("Jotterly"));  // the error box's caption
    TJustOne32 JustOne321(QStringLiteral("Jotterly"));
    if (!JustOne321.isFirst()) {
        JustOne321.activateFirst();
        return 0;
    }
    TFrameForm frame;
    JustOne321.setWindowToActivate(&frame);
    frame.show();
    return app.exec();
}
