// The RTF reader on any bytes: no crash, hang or leak, and the document stays usable.
#include "fuzz/fuzzapp.h"
#include "notes/core/rtfreader.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument doc;
    readRtf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &doc);
    (void)doc.toPlainText();
    return 0;
}
