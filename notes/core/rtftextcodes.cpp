#include "notes/core/rtftextcodes.h"

#include "notes/core/rtfformat.h"
#include "platform/core/cp1252.h"

#include <QTextListFormat>

#include <charconv>

void rtfEscape(QStringView text, QByteArray &out)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Plain ASCII goes out in one piece up to the next character that needs care.
        qsizetype j = i;
        while (j < n) {
            const char16_t c = text[j].unicode();
            if (c < 0x20 || c >= 0x80 || c == '\\' || c == '{' || c == '}')
                break;
            ++j;
        }
        if (j > i) {
            const qsizetype at = out.size();
            out.resize(at + (j - i));
            char *dst = out.data() + at;
            for (qsizetype k = i; k < j; ++k)
                *dst++ = char(text[k].unicode());
            // The character that stopped the run is handled below in this same pass; the loop's
            // ++i then moves past it.
            i = j;
            if (i == n)
                break;
        }
        const char16_t ch = text[i].unicode();
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += char(ch);
            continue;
        }
        switch (ch) {
        case u'\t': out.append(QByteArrayView("\\tab ")); continue;
        case QChar::LineSeparator: out.append(QByteArrayView("\\line ")); continue;
        case QChar::Nbsp: out.append(QByteArrayView("\\~")); continue;
        case QChar::ObjectReplacementCharacter: continue;  // pictures are written apart
        default: break;
        }
        // Any other control character writes nothing, newline and carriage return included.
        if (ch < 0x20)
            continue;
        // \uN takes a signed 16-bit number; the fallback is for readers without Unicode.
        // It is always an escape: some readers lose the text after a literal "?".
        char buf[16] = {'\\', 'u'};
        char *end = std::to_chars(buf + 2, buf + 10, ch > 0x7FFF ? int(ch) - 0x10000 : int(ch)).ptr;
        int fallback = cp1252::fromUnicode(ch);
        if (fallback < 0x80)
            fallback = '?';
        static const char hex[] = "0123456789abcdef";
        *end++ = '\\';
        *end++ = '\'';
        *end++ = hex[fallback >> 4];
        *end++ = hex[fallback & 15];
        out.append(buf, end - buf);
    }
}

QString listBullet(const QTextListFormat &f)
{
    const QString marker = f.stringProperty(rtfformat::ListMarker);
    if (!marker.isEmpty())
        return marker;
    switch (f.style()) {
    case QTextListFormat::ListCircle: return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
    default: return QString(QChar(0x2022));
    }
}

QByteArray rtfListLevel(const QTextListFormat &f, int level)
{
    QByteArray nfc = "0";
    switch (f.style()) {
    case QTextListFormat::ListLowerAlpha: nfc = "4"; break;
    case QTextListFormat::ListUpperAlpha: nfc = "3"; break;
    case QTextListFormat::ListLowerRoman: nfc = "2"; break;
    case QTextListFormat::ListUpperRoman: nfc = "1"; break;
    case QTextListFormat::ListDecimal: break;
    // Any style not named above takes "23", and the branch below writes such a level as a bullet.
    default: nfc = "23"; break;
    }
    // \\leveltext: the mark's length in characters, then the mark, where the byte
    // \\'0N stands for the number of level N.
    auto hexByte = [](int n) {
        static const char hex[] = "0123456789abcdef";
        return QByteArray("\\'") + hex[(n >> 4) & 15] + hex[n & 15];
    };
    QByteArray text = "{\\leveltext";
    if (nfc == "23") {
        text += hexByte(1);
        rtfEscape(listBullet(f), text);
        text += ";}{\\levelnumbers;}";
    } else {
        const QString prefix = f.numberPrefix();
        const QString suffix = f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix()
                                                                            : QStringLiteral(".");
        // Example: with no prefix and no suffix property the length is 2, so \'02, then \'00 as
        // level 0's placeholder, then ".". \levelnumbers gets \'01, the placeholder's 1-based
        // position. Lengths count UTF-16 units and keep only the low byte.
        text += hexByte(int(prefix.size() + 1 + suffix.size()) & 0xFF);
        rtfEscape(prefix, text);
        text += hexByte(level);
        rtfEscape(suffix, text);
        text += ";}{\\levelnumbers" + hexByte(int(prefix.size() + 1) & 0xFF) + ";}";
    }
    const int start = f.hasProperty(rtfformat::ListStart) ? f.intProperty(rtfformat::ListStart) : 1;
    return "{\\listlevel\\levelnfc" + nfc + "\\levelnfcn" + nfc + "\\leveljc0\\levelstartat"
        + QByteArray::number(start) + "\\levelfollow0" + text + "\\fi-360\\li" + QByteArray::number(360 * (level + 2)) + '}';
}
