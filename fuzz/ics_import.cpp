// The calendar reader and the merge into day-file lines on any bytes: no crash, no
// hang, and every cell it fills holds one line of text in a real planner cell.
#include "launcher/calendar/core/icsimport.h"
#include "launcher/calendar/core/importmerge.h"
#include "launcher/planner/core/entryline.h"
#include "platform/core/apperror.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    icsimport::Result r;
    try {
        r = icsimport::read(bytes, QStringLiteral("Fuzz"), QDate(2024, 6, 15));
    } catch (const AppError &) {
        return 0;
    }
    QList<QByteArray> lines = {"1502478336#1#03#Kept"};
    importmerge::merge(lines, r.placements);
    for (const QByteArray &line : lines) {
        const QByteArrayView key = entryline::keyOf(line);
        if (key.size() == line.size() || line.contains('\n') || line.contains('\r')) {
            fprintf(stderr, "a merged line is no day-file line\n");
            abort();
        }
    }
    return 0;
}
