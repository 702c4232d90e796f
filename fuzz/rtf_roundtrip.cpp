// What the RTF reader made of any bytes, written and read again, keeps its text.
#include "fuzz/fuzzapp.h"
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"

#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

// Called once by libFuzzer before the first input, to start the shared fuzzing application.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument first;
    // Input the reader rejects is no case for the round trip; only documents it accepted must
    // survive being written and read again.
    if (!readRtf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &first))
        return 0;
    const QByteArray written = writeRtf(first);
    QTextDocument second;
    if (!readRtf(written, &second)) {
        fprintf(stderr, "the writer's output is not read as RTF\n");
        abort();
    }
    const QString before = first.toPlainText();
    const QString after = second.toPlainText();
    // Only the plain text is compared, so formatting the writer drops or changes does not count;
    // the message prints both texts and the written RTF.
    if (before != after) {
        fprintf(stderr, "text changed on the round trip:\n%s\n---\n%s\n---\n%s\n",
                qPrintable(before), qPrintable(after), written.constData());
        abort();
    }
    return 0;
}
