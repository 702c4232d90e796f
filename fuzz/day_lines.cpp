// The day file's line parser on any bytes: splitting, keys, texts, done marks, sorting,
// and a line made again from its key and text keeps them.
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/entryline.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> lines = entryline::split(bytes);
    for (const QByteArray &line : lines) {
        const QByteArrayView key = entryline::keyOf(line);
        const QString text = entryline::entryText(line);
        (void)entryline::isDone(line);
        // A text ending in "#" reads back as done without it: the file format has no way
        // to tell the two apart.
        if (key.size() == line.size() || text.endsWith(QLatin1Char('#')))
            continue;
        const QByteArray made = entryline::make(key, text);
        if (entryline::keyOf(made) != key || entryline::entryText(made) != text) {
            fprintf(stderr, "a line made from its own key and text differs\n");
            abort();
        }
    }
    dayfile::sortLines(lines);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (entryline::less(lines[i], lines[i - 1]))
            abort();
    const QList<QByteArray> again = entryline::split(entryline::join(lines));
    if (again != lines) {
        fprintf(stderr, "lines changed on joining and splitting again\n");
        abort();
    }
    return 0;
}
