// jot-window-bench FILE: the time to open FILE in a shown note window (until the
// window has painted it) and the time to save it again, in milliseconds, as elapsed
// time and as this process's processor time.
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
#include <ctime>

namespace {
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
}  // namespace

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
    double cpu = cpuMs();
    TEditForm *note = frame.New1Click();
    note->showMaximized();
    note->openFile(QFile::decodeName(argv[1]));
    note->Editor->viewport()->repaint();  // laid out and drawn on screen
    QCoreApplication::processEvents();
    const qint64 openMs = timer.elapsed();
    const double openCpu = cpuMs() - cpu;

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.rtf"));
    timer.restart();
    const qint64 rtfBytes = writeRtf(*note->Editor->document()).size();
    const qint64 writeMs = timer.elapsed();  // the RTF alone, without the disk
    timer.restart();
    cpu = cpuMs();
    saveNote(out, *note->Editor->document());
    const qint64 saveMs = timer.elapsed();
    const double saveCpu = cpuMs() - cpu;

    std::printf(
        "open_ms %lld\nopen_cpu_ms %.0f\nwrite_rtf_ms %lld\nsave_ms %lld\nsave_cpu_ms %.0f\n"
        "saved_bytes %lld\nchars %d\n",
        openMs, openCpu, writeMs, saveMs, saveCpu, rtfBytes,
        note->Editor->document()->characterCount());
    note->Editor->document()->setModified(false);
    return 0;
}
