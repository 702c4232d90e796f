// jot-window-bench FILE: the time to open FILE in a shown note window (until the
// window has painted it) and the time to save it again, in milliseconds.
#include "notes/core/notefile.h"
#include "notes/core/rtfwriter.h"
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: jot-window-bench FILE\n", stderr);
        return 2;
    }
    TFrameForm frame;
    frame.resize(1024, 768);
    frame.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    TEditForm *note = frame.New1Click();
    note->showMaximized();
    note->openFile(QFile::decodeName(argv[1]));
    note->Editor->viewport()->repaint();  // laid out and drawn on screen
    QCoreApplication::processEvents();
    const qint64 openMs = timer.elapsed();

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.rtf"));
    timer.restart();
    const qint64 rtfBytes = writeRtf(*note->Editor->document()).size();
    const qint64 writeMs = timer.elapsed();  // the RTF alone, without the disk
    timer.restart();
    saveNote(out, *note->Editor->document());
    const qint64 saveMs = timer.elapsed();

    std::printf("open_ms %lld\nwrite_rtf_ms %lld\nsave_ms %lld\nsaved_bytes %lld\nchars %d\n",
                openMs, writeMs, saveMs, rtfBytes, note->Editor->document()->characterCount());
    note->Editor->document()->setModified(false);
    return 0;
}
