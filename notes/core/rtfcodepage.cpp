#include "notes/core/rtfcodepage.h"

#include "platform/core/cp1252.h"

#include <QHash>
#include <QStringDecoder>

namespace rtfcodepage {

int fromCharset(int charset, int defaultPage)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return defaultPage;  // ANSI, default and symbol fonts use the document's page
    }
}

static QByteArray codecName(int codePage)
{
    switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    case 65001: return "UTF-8";
    default: return "windows-" + QByteArray::number(codePage);
    }
}

QString decode(int codePage, QByteArrayView bytes)
{
    if (codePage == 1252 || codePage <= 0)
        return cp1252::decode(bytes);
    // Whether the system has a converter for a page is asked once per page. The
    // converter itself is made on each call: it keeps state between calls, and a
    // stray half character must not run into the next text.
    static QHash<int, bool> known;
    auto it = known.constFind(codePage);
    if (it == known.cend())
        it = known.insert(codePage, QStringDecoder(codecName(codePage).constData()).isValid());
    if (!*it)
        return cp1252::decode(bytes);
    QStringDecoder decoder(codecName(codePage).constData());
    return decoder.decode(bytes);
}

}  // namespace rtfcodepage
