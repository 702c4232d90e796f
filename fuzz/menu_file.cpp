// A menu file of any bytes, read as the launcher reads it, then every conversion the
// main screen applies when it shows the menu (numbers, colours, names), and written back.
#include "fuzz/fuzzapp.h"
#include "launcher/common/programstate.h"
#include "launcher/menus/core/menufile.h"
#include "platform/core/apperror.h"
#include "platform/core/colornumber.h"
#include "platform/core/intconv.h"
#include "platform/core/linereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
QString menuPath;

void showConversions(const MenuTable &t)
{
    for (int c = 0; c < 4; ++c)
        (void)t.line(MenuTable::kFirstTitleLine + c);
    for (int n = 1; n <= MenuTable::kGadgets; ++n) {
        (void)t.line(MenuTable::lineOf(n, MenuTable::GadgetName));
        (void)t.line(MenuTable::lineOf(n, MenuTable::FontName)).left(31);
        (void)t.line(MenuTable::lineOf(n, MenuTable::GraphicPath));
        for (const MenuTable::Field f : {MenuTable::StartMode, MenuTable::BackColour,
                                         MenuTable::FontColour, MenuTable::GraphicPosition}) {
            // A bad number stops the drawing with an error box; that is the intended end.
            try {
                (void)colorFromNumber(strToInt(t.line(MenuTable::lineOf(n, f))));
            } catch (const AppError &) {
            }
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    // In memory where there is such a folder: the file is written for every input.
    const QDir shm(QStringLiteral("/dev/shm"));
    const QDir folder = QFileInfo(shm.path()).isWritable() ? shm : QDir::temp();
    menuPath = folder.filePath(QStringLiteral("fuzz-menu-%1.ini").arg(getpid()));
    atexit([] { QFile::remove(menuPath); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile f(menuPath);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            abort();
    }
    try {
        LoadMenuFile(menuPath);
    } catch (const AppError &) {
        abort();  // the file was just written: reading it must not fail
    }
    const MenuTable &t = menuTable();
    showConversions(t);
    // Unchanged lines go back byte for byte.
    const QList<QByteArray> again = readFixedLines(t.toFileBytes(), MenuTable::kLines);
    for (int k = 1; k <= MenuTable::kLines; ++k)
        if (again[k - 1] != t.rawLine(k)) {
            fprintf(stderr, "line %d changed on writing back\n", k);
            abort();
        }
    return 0;
}
