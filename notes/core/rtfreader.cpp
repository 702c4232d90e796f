/*
 * Checks that the bytes open like RTF, then runs one RtfParser over them into the document. It
 * also adds the parser's count of dropped parts to whatever count the document already holds.
 */
#include "notes/core/rtfreader.h"

#include "notes/core/rtfformat.h"
#include "notes/core/rtfparser.h"

#include <QTextDocument>
#include <QVariant>

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    // A UTF-8 byte order mark is skipped first, then any run of spaces, tabs and line ends, before
    // "{\rtf" is looked for.
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size()
           && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

bool readRtf(QByteArrayView data, QTextDocument *doc, const RtfProgress &progress, bool *cancelled)
{
    if (!looksLikeRtf(data))
        return false;
    rtfread::RtfParser parser(data, doc, progress);
    const bool finished = parser.run();
    if (cancelled)
        *cancelled = !finished;
    // Only where something was dropped: a property costs each document a few hundred bytes.
    if (parser.dropped() > 0)
        doc->setProperty(rtfformat::kDroppedProperty,
                         doc->property(rtfformat::kDroppedProperty).toInt() + parser.dropped());
    return true;
}
