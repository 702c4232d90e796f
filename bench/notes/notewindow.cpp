// jot-window-bench FILE: the time to open FILE in a shown note window (until the
// window has painted it) and the time to save it again, in milliseconds, as elapsed
// time and as this process's processor time; then the note laid out whole and shown
// at its end, as a reader scrolling through it leaves it: the time that takes and the
// memory the program holds before the file is opened and after.
#include "notes/core/notefile.h"
#include "notes/core/rtfwriter.h"
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Heap bytes in use, mapped blocks included, and the resident size, in KiB.
long long heapKib()
{
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>((m.uordblks + m.hblkhd) / 1024);
}

long long residentKib()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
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
    const long long heapBefore = heapKib();
    const long long residentBefore = residentKib();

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
    const long long heapOpened = heapKib();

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

    timer.restart();
    note->Editor->document()->documentLayout()->documentSize();  // the whole layout
    QScrollBar *bar = note->Editor->verticalScrollBar();
    bar->setValue(bar->maximum());
    note->Editor->viewport()->repaint();
    QCoreApplication::processEvents();
    const qint64 layoutMs = timer.elapsed();

    std::printf(
        "open_ms %lld\nopen_cpu_ms %.0f\nwrite_rtf_ms %lld\nsave_ms %lld\nsave_cpu_ms %.0f\n"
        "saved_bytes %lld\nchars %d\nfull_layout_ms %lld\nheap_before_kib %lld\n"
        "heap_opened_kib %lld\nheap_laid_out_kib %lld\nresident_before_kib %lld\nresident_laid_out_kib %lld\n",
        openMs, openCpu, writeMs, saveMs, saveCpu, rtfBytes,
        note->Editor->document()->characterCount(), layoutMs, heapBefore, heapOpened, heapKib(),
        residentBefore, residentKib());
    note->Editor->document()->setModified(false);
    return 0;
}
