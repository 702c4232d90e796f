#include "notes/core/rtfwriter.h"

#include "platform/cp1252.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <charconv>

namespace {

class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument &doc) : doc_(doc), base_(doc.defaultFont())
    {
        fontIndex(base_.family());  // the default font is \f0
    }
    QByteArray write();

private:
    void block(const QTextBlock &b);
    const QByteArray &formatCodes(const QTextFragment &f);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &c);
    void escape(QStringView text, QByteArray &out) const;

    const QTextDocument &doc_;
    const QFont base_;
    QByteArray body_;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QList<QColor> colors_;
    QHash<QRgb, int> colorIndex_;
    QHash<int, QByteArray> codes_;  // per character format of the document
};

QByteArray RtfWriter::write()
{
    body_.reserve(doc_.characterCount() * 11 / 10 + 256);
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        if (b != doc_.begin())
            body_.append(QByteArrayView("\\par\r\n"));
        block(b);
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        escape(fonts_[i], out);
        out += ";}";
    }
    out += "}\r\n{\\colortbl;";
    for (const QColor &c : colors_)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
               + "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\r\n";
    out += body_;
    out += "}\r\n";
    return out;
}

void RtfWriter::block(const QTextBlock &b)
{
    const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        body_.append(QByteArrayView("\\pard\\qc"));
    else if (a & Qt::AlignJustify)
        body_.append(QByteArrayView("\\pard\\qj"));
    else if ((a & Qt::AlignRight) || ((a & Qt::AlignTrailing) && !(a & Qt::AlignAbsolute)))
        body_.append(QByteArrayView("\\pard\\qr"));
    else
        body_.append(QByteArrayView("\\pard\\ql"));
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid())
            continue;
        body_ += formatCodes(f);
        escape(f.text(), body_);
    }
    if (b.begin().atEnd())
        body_ += formatCodes(QTextFragment());  // keeps an empty paragraph's font
}

const QByteArray &RtfWriter::formatCodes(const QTextFragment &f)
{
    const int key = f.isValid() ? f.charFormatIndex() : -1;
    auto it = codes_.constFind(key);
    if (it != codes_.cend())
        return *it;
    const QTextCharFormat c = f.isValid() ? f.charFormat() : QTextCharFormat();
    const QStringList families = c.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? base_.family() : families.constFirst();
    const double points = c.hasProperty(QTextFormat::FontPointSize) ? c.fontPointSize()
                                                                    : base_.pointSizeF();
    QByteArray s = "\\plain\\f" + QByteArray::number(fontIndex(family)) + "\\fs"
                   + QByteArray::number(qRound(std::max(points, 1.0) * 2));
    const int weight = c.hasProperty(QTextFormat::FontWeight) ? c.fontWeight() : base_.weight();
    if (weight >= QFont::DemiBold)
        s += "\\b";
    if (c.hasProperty(QTextFormat::FontItalic) ? c.fontItalic() : base_.italic())
        s += "\\i";
    if (c.fontUnderline())
        s += "\\ul";
    if (c.fontStrikeOut())
        s += "\\strike";
    if (c.fontCapitalization() == QFont::AllUppercase)
        s += "\\caps";
    else if (c.fontCapitalization() == QFont::SmallCaps)
        s += "\\scaps";
    if (c.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s += "\\super";
    else if (c.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s += "\\sub";
    const QBrush fg = c.foreground();
    if (c.hasProperty(QTextFormat::ForegroundBrush) && fg.style() != Qt::NoBrush)
        s += "\\cf" + QByteArray::number(colorIndex(fg.color()));
    s += ' ';
    return *codes_.insert(key, s);
}

int RtfWriter::fontIndex(const QString &family)
{
    auto it = fontIndex_.constFind(family);
    if (it != fontIndex_.cend())
        return *it;
    fonts_.append(family);
    return *fontIndex_.insert(family, int(fonts_.size() - 1));
}

int RtfWriter::colorIndex(const QColor &c)
{
    auto it = colorIndex_.constFind(c.rgb());
    if (it != colorIndex_.cend())
        return *it;
    colors_.append(c);
    return *colorIndex_.insert(c.rgb(), int(colors_.size()));  // index 0 is "automatic"
}

void RtfWriter::escape(QStringView text, QByteArray &out) const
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
        case QChar::ObjectReplacementCharacter: continue;  // pictures are not kept
        default: break;
        }
        if (ch < 0x20)
            continue;
        // \uN takes a signed 16-bit number; the fallback is for readers without Unicode.
        char buf[16] = {'\\', 'u'};
        char *end = std::to_chars(buf + 2, buf + 10, ch > 0x7FFF ? int(ch) - 0x10000 : int(ch)).ptr;
        const int fallback = cp1252::fromUnicode(ch);
        if (fallback >= 0x80) {
            static const char hex[] = "0123456789abcdef";
            *end++ = '\\';
            *end++ = '\'';
            *end++ = hex[fallback >> 4];
            *end++ = hex[fallback & 15];
        } else {
            *end++ = '?';
        }
        out.append(buf, end - buf);
    }
}

}  // namespace

QByteArray writeRtf(const QTextDocument &doc)
{
    return RtfWriter(doc).write();
}
