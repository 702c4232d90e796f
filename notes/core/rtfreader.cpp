#include "notes/core/rtfreader.h"

#include "notes/core/rtfcodepage.h"
#include "notes/core/rtftokenizer.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

enum class Dest { Text, Skip, Upr, FontTable, ColorTable };

struct CharState {
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int font = -1;
    int halfPoints = 24;
    int color = 0;
    int vertical = 0;  // 1 raised, -1 lowered
    int caps = 0;      // 1 all capitals, 2 small capitals
    bool operator==(const CharState &) const = default;
};

struct GroupState {
    CharState ch;
    Dest dest = Dest::Text;
    int uc = 1;
    Qt::Alignment align = Qt::AlignLeft;
};

struct FontEntry {
    QString name;
    int codePage = 1252;
};

enum class Op {
    Par, Line, Tab, Cell, Row, Char, Pard, Plain, Bold, Italic, Underline, UnderlineOff,
    Strike, Hidden, Caps, SmallCaps, Font, FontSize, Color, Super, Sub, NoSuperSub, Up, Down, AlignLeft,
    AlignRight, AlignCenter, AlignJustify, Uc, Unicode, Bin, AnsiCpg, Mac, Pc, Pca, DefFont,
    Red, Green, Blue, Charset, FontTable, ColorTable, Skip, Upr, Ud, Keep
};

struct WordInfo {
    Op op;
    char16_t ch = 0;
};

const std::unordered_map<std::string_view, WordInfo> &words()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t;
        auto add = [&t](std::initializer_list<std::string_view> names, Op op, char16_t ch = 0) {
            for (std::string_view n : names)
                t.emplace(n, WordInfo{op, ch});
        };
        add({"par", "page", "sect"}, Op::Par);
        add({"line"}, Op::Line);
        add({"tab"}, Op::Tab);
        add({"cell", "nestcell"}, Op::Cell);
        add({"row", "nestrow"}, Op::Row);
        add({"emdash"}, Op::Char, 0x2014);
        add({"endash"}, Op::Char, 0x2013);
        add({"lquote"}, Op::Char, 0x2018);
        add({"rquote"}, Op::Char, 0x2019);
        add({"ldblquote"}, Op::Char, 0x201C);
        add({"rdblquote"}, Op::Char, 0x201D);
        add({"bullet"}, Op::Char, 0x2022);
        add({"emspace"}, Op::Char, 0x2003);
        add({"enspace"}, Op::Char, 0x2002);
        add({"qmspace"}, Op::Char, 0x2005);
        add({"zwj"}, Op::Char, 0x200D);
        add({"zwnj"}, Op::Char, 0x200C);
        add({"zwbo"}, Op::Char, 0x200B);
        add({"ltrmark"}, Op::Char, 0x200E);
        add({"rtlmark"}, Op::Char, 0x200F);
        add({"pard"}, Op::Pard);
        add({"plain"}, Op::Plain);
        add({"b"}, Op::Bold);
        add({"i"}, Op::Italic);
        add({"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulw", "ulwave",
             "ulhwave", "ululdbwave", "ulldash", "ulthd", "ulthdash", "ulthdashd",
             "ulthdashdd", "ulthldash"},
            Op::Underline);
        add({"ulnone"}, Op::UnderlineOff);
        add({"strike", "striked"}, Op::Strike);
        add({"v"}, Op::Hidden);
        add({"caps"}, Op::Caps);
        add({"scaps"}, Op::SmallCaps);
        add({"f"}, Op::Font);
        add({"fs"}, Op::FontSize);
        add({"cf"}, Op::Color);
        add({"super"}, Op::Super);
        add({"sub"}, Op::Sub);
        add({"nosupersub"}, Op::NoSuperSub);
        add({"up"}, Op::Up);
        add({"dn"}, Op::Down);
        add({"ql"}, Op::AlignLeft);
        add({"qr"}, Op::AlignRight);
        add({"qc"}, Op::AlignCenter);
        add({"qj", "qd"}, Op::AlignJustify);
        add({"uc"}, Op::Uc);
        add({"u"}, Op::Unicode);
        add({"bin"}, Op::Bin);
        add({"ansicpg"}, Op::AnsiCpg);
        add({"mac"}, Op::Mac);
        add({"pc"}, Op::Pc);
        add({"pca"}, Op::Pca);
        add({"deff"}, Op::DefFont);
        add({"red"}, Op::Red);
        add({"green"}, Op::Green);
        add({"blue"}, Op::Blue);
        add({"fcharset"}, Op::Charset);
        add({"fonttbl"}, Op::FontTable);
        add({"colortbl"}, Op::ColorTable);
        // Destinations whose content is not part of a note's text.
        add({"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf",
             "footer", "footerl", "footerr", "footerf", "listtable", "listoverridetable",
             "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
             "latentstyles", "datastore", "fldinst", "objdata", "objclass", "objname",
             "nonshppict", "pn", "author", "operator", "title", "subject", "keywords",
             "comment", "doccomm", "company", "category", "annotation", "atnid",
             "atnauthor", "atrfstart", "atrfend", "bkmkstart", "bkmkend", "pgdsctbl",
             "template", "xe", "tc", "txe", "rxe", "filetbl", "private", "ftnsep",
             "ftnsepc", "aftnsep", "aftnsepc", "ftncn", "aftncn", "shpinst", "sp", "sn",
             "sv", "docvar", "fchars", "lchars", "panose", "falt", "mmathPr", "pntxta",
             "pntxtb", "nonesttables"},
            Op::Skip);
        add({"upr"}, Op::Upr);
        add({"ud"}, Op::Ud);
        // Starred destinations that hold text or table structure we keep.
        add({"nesttableprops", "fldrslt", "shppict"}, Op::Keep);
        return t;
    }();
    return table;
}

// Deeper groups than this share their parent's state: real documents never come
// near it, and a hostile one cannot make the state stack grow without end.
constexpr int kMaxDepth = 1024;

class RtfParser {
public:
    RtfParser(QByteArrayView data, QTextDocument *doc) : tokens_(data), cursor_(doc)
    {
        cursor_.movePosition(QTextCursor::End);
        blockAlign_ = cursor_.blockFormat().alignment();
    }

    void run();

private:
    GroupState &st() { return stack_.back(); }
    void openGroup();
    bool closeGroup();  // false once the outermost group has closed
    void word(const RtfToken &t);
    void charWord(const WordInfo &info, const RtfToken &t);
    void symbol(char c);
    void text(QByteArrayView bytes);
    void hexByte(unsigned char b);
    void appendChar(QChar c);
    void appendAscii(QByteArrayView bytes);
    bool textWanted();
    void flushBytes();
    void flushRun();
    void paragraph();
    void applyAlignment();
    void commitFont();
    const QTextCharFormat &format();
    int codePageOf(int font) const;

    RtfTokenizer tokens_;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;
    bool starred_ = false;
    int skip_ = 0;  // fallback characters still to drop after \uN
    bool pendingCell_ = false;
    int ansiCpg_ = 1252;
    int defFont_ = -1;
    QHash<int, FontEntry> fonts_;
    std::vector<QColor> colors_;
    // The font or colour table entry being read.
    int tableFont_ = -1, tableCharset_ = -1;
    QByteArray tableName_;
    int red_ = -1, green_ = -1, blue_ = -1;
    QByteArray bytes_;  // \'hh escapes and 8-bit text waiting to be decoded together
    QString run_;       // text waiting to be inserted in one format
    CharState runState_;
    // Documents switch between a handful of formats over and over.
    std::vector<std::pair<CharState, QTextCharFormat>> formats_;
    Qt::Alignment blockAlign_;
};

void RtfParser::run()
{
    cursor_.beginEditBlock();
    for (;;) {
        const RtfToken t = tokens_.next();
        if (t.kind != RtfToken::Hex && t.kind != RtfToken::Text)
            flushBytes();
        if (t.kind == RtfToken::End)
            break;
        const bool wasStarred = starred_;
        starred_ = false;
        if (t.kind == RtfToken::GroupOpen) {
            openGroup();
        } else if (t.kind == RtfToken::GroupClose) {
            if (!closeGroup())
                break;
        } else if (stack_.empty()) {
            continue;  // nothing counts before the first group
        } else if (t.kind == RtfToken::Word) {
            starred_ = wasStarred;
            word(t);
            starred_ = false;
        } else if (t.kind == RtfToken::Symbol) {
            symbol(t.symbol);
        } else if (t.kind == RtfToken::Hex) {
            hexByte(t.byte);
        } else {
            text(t.word);
        }
    }
    flushRun();
    applyAlignment();
    cursor_.endEditBlock();
}

void RtfParser::openGroup()
{
    skip_ = 0;
    if (stack_.empty()) {
        stack_.push_back({});
        return;
    }
    if (int(stack_.size()) >= kMaxDepth) {
        ++overflow_;
        return;
    }
    stack_.push_back(stack_.back());
}

bool RtfParser::closeGroup()
{
    skip_ = 0;
    if (overflow_ > 0) {
        --overflow_;
        return true;
    }
    if (stack_.empty())
        return true;  // a stray brace before the document starts
    if (st().dest == Dest::FontTable)
        commitFont();  // some writers leave out the ';' of the last entry
    if (stack_.size() == 1) {
        flushRun();
        applyAlignment();  // the last paragraph has no \par of its own
    }
    stack_.pop_back();
    return !stack_.empty();
}

void RtfParser::word(const RtfToken &t)
{
    const auto it = words().find(std::string_view(t.word.data(), size_t(t.word.size())));
    const bool known = it != words().end();
    if (starred_) {
        if (!known || (it->second.op != Op::Keep && it->second.op != Op::Ud))
            st().dest = Dest::Skip;
        else if (it->second.op == Op::Ud && st().dest == Dest::Upr)
            st().dest = Dest::Text;
        return;
    }
    if (!known)
        return;
    const Op op = it->second.op;
    if (op == Op::Bin) {
        tokens_.skipBytes(t.param);
        return;
    }
    Dest &dest = st().dest;
    if (dest == Dest::Skip || dest == Dest::Upr)
        return;
    if (skip_ > 0 && dest == Dest::Text) {
        --skip_;  // a control word stands in as one fallback character
        return;
    }
    const int p = t.param;
    switch (op) {
    case Op::FontTable: dest = Dest::FontTable; return;
    case Op::ColorTable: dest = Dest::ColorTable; return;
    case Op::Skip: dest = Dest::Skip; return;
    case Op::Upr: dest = Dest::Upr; return;
    case Op::AnsiCpg: ansiCpg_ = p > 0 ? p : 1252; return;
    case Op::Mac: ansiCpg_ = 10000; return;
    case Op::Pc: ansiCpg_ = 437; return;
    case Op::Pca: ansiCpg_ = 850; return;
    case Op::DefFont: defFont_ = p; return;
    case Op::Uc: st().uc = std::clamp(p, 0, 16); return;
    default: break;
    }
    if (dest == Dest::FontTable) {
        if (op == Op::Font)
            tableFont_ = p;
        else if (op == Op::Charset)
            tableCharset_ = p;
        return;
    }
    if (dest == Dest::ColorTable) {
        const int v = std::clamp(p, 0, 255);
        if (op == Op::Red)
            red_ = v;
        else if (op == Op::Green)
            green_ = v;
        else if (op == Op::Blue)
            blue_ = v;
        return;
    }
    charWord(it->second, t);
}

void RtfParser::charWord(const WordInfo &info, const RtfToken &t)
{
    const Op op = info.op;
    const int p = t.param;
    const bool on = !t.hasParam || p != 0;
    CharState &c = st().ch;
    switch (op) {
    case Op::Par:
    case Op::Row: pendingCell_ = false; paragraph(); break;
    case Op::Line: appendChar(QChar::LineSeparator); break;
    case Op::Tab: appendChar(u'\t'); break;
    case Op::Cell: pendingCell_ = true; break;
    case Op::Char: appendChar(QChar(info.ch)); break;
    case Op::Unicode: {
        const int unit = p < 0 ? p + 65536 : p;
        if ((unit >= 0x20 || unit == '\t') && unit <= 0xFFFF)  // control characters are noise
            appendChar(QChar(char16_t(unit)));
        skip_ = st().uc;
        break;
    }
    case Op::Pard: st().align = Qt::AlignLeft; break;
    case Op::Plain: c = CharState{}; break;
    case Op::Bold: c.bold = on; break;
    case Op::Italic: c.italic = on; break;
    case Op::Underline: c.underline = on; break;
    case Op::UnderlineOff: c.underline = false; break;
    case Op::Strike: c.strike = on; break;
    case Op::Hidden: c.hidden = on; break;
    case Op::Caps: c.caps = on ? 1 : 0; break;
    case Op::SmallCaps: c.caps = on ? 2 : 0; break;
    case Op::Font: c.font = p; break;
    case Op::FontSize: c.halfPoints = t.hasParam ? std::clamp(p, 2, 3276) : 24; break;
    case Op::Color: c.color = p; break;
    case Op::Super: c.vertical = 1; break;
    case Op::Sub: c.vertical = -1; break;
    case Op::NoSuperSub: c.vertical = 0; break;
    case Op::Up: c.vertical = (t.hasParam && p == 0) ? 0 : 1; break;
    case Op::Down: c.vertical = (t.hasParam && p == 0) ? 0 : -1; break;
    case Op::AlignLeft: st().align = Qt::AlignLeft; break;
    case Op::AlignRight: st().align = Qt::AlignRight; break;
    case Op::AlignCenter: st().align = Qt::AlignHCenter; break;
    case Op::AlignJustify: st().align = Qt::AlignJustify; break;
    default: break;
    }
}

void RtfParser::symbol(char c)
{
    if (c == '*') {
        starred_ = true;
        return;
    }
    const Dest dest = st().dest;
    if (dest == Dest::Skip || dest == Dest::Upr)
        return;
    if (skip_ > 0 && dest == Dest::Text) {
        --skip_;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}': text(QByteArrayView(&c, 1)); break;
    case '~': appendChar(QChar::Nbsp); break;
    case '-': appendChar(QChar::SoftHyphen); break;
    case '_': appendChar(QChar(0x2011)); break;
    case '\t': appendChar(u'\t'); break;
    default: break;  // \: \| and the unknown ones carry no text
    }
}

void RtfParser::text(QByteArrayView bytes)
{
    const Dest dest = st().dest;
    if (dest == Dest::Skip || dest == Dest::Upr)
        return;
    if (dest == Dest::FontTable) {
        for (char b : bytes) {
            if (b == ';')
                commitFont();
            else
                tableName_.append(b);
        }
        return;
    }
    if (dest == Dest::ColorTable) {
        for (char b : bytes) {
            if (b != ';')
                continue;
            colors_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                                  ? QColor()
                                  : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
            red_ = green_ = blue_ = -1;
        }
        return;
    }
    if (skip_ > 0) {
        const qsizetype n = std::min<qsizetype>(skip_, bytes.size());
        skip_ -= int(n);
        bytes = bytes.sliced(n);
    }
    if (bytes.isEmpty() || !textWanted())
        return;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x20 && b < 0x80)
            continue;
        appendAscii(bytes.sliced(start, i - start));
        start = i + 1;
        if (b >= 0x80)
            bytes_.append(char(b));  // decoded with its neighbours in the font's code page
        else if (b == '\t')
            appendChar(u'\t');
        // other control bytes are noise
    }
    appendAscii(bytes.sliced(start));
}

void RtfParser::hexByte(unsigned char b)
{
    const Dest dest = st().dest;
    if (dest == Dest::FontTable) {
        tableName_.append(char(b));
        return;
    }
    if (dest != Dest::Text)
        return;
    if (skip_ > 0) {
        --skip_;
        return;
    }
    if (textWanted())
        bytes_.append(char(b));
}

bool RtfParser::textWanted()
{
    if (st().ch.hidden)
        return false;
    if (!(runState_ == st().ch))
        flushRun();
    runState_ = st().ch;
    if (pendingCell_) {
        pendingCell_ = false;
        flushBytes();
        run_.append(u'\t');  // table cells become tab-separated text
    }
    return true;
}

void RtfParser::appendChar(QChar c)
{
    if (st().dest != Dest::Text || !textWanted())
        return;
    flushBytes();
    run_.append(c);
}

void RtfParser::appendAscii(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    flushBytes();
    run_.append(QLatin1StringView(bytes.data(), bytes.size()));
}

void RtfParser::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    QString text = rtfcodepage::decode(codePageOf(runState_.font), bytes_);
    bytes_.clear();
    // Escaped control characters would break paragraphs apart or vanish on saving.
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    run_.append(text);
}

int RtfParser::codePageOf(int font) const
{
    const auto it = fonts_.constFind(font >= 0 ? font : defFont_);
    return it != fonts_.cend() ? it->codePage : ansiCpg_;
}

void RtfParser::flushRun()
{
    flushBytes();
    if (run_.isEmpty())
        return;
    cursor_.insertText(run_, format());
    run_.resize(0);  // keeps the buffer for the next run
}

const QTextCharFormat &RtfParser::format()
{
    for (const auto &[state, format] : formats_)
        if (state == runState_)
            return format;
    if (formats_.size() >= 64)
        formats_.clear();
    const CharState &c = runState_;
    QTextCharFormat f;
    const auto font = fonts_.constFind(c.font >= 0 ? c.font : defFont_);
    if (font != fonts_.cend() && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline)
        f.setFontUnderline(true);
    if (c.strike)
        f.setFontStrikeOut(true);
    if (c.color > 0 && c.color < int(colors_.size()) && colors_[c.color].isValid())
        f.setForeground(colors_[c.color]);
    if (c.caps != 0)
        f.setFontCapitalization(c.caps == 1 ? QFont::AllUppercase : QFont::SmallCaps);
    if (c.vertical != 0)
        f.setVerticalAlignment(c.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                              : QTextCharFormat::AlignSubScript);
    formats_.emplace_back(runState_, f);
    return formats_.back().second;
}

void RtfParser::paragraph()
{
    flushRun();
    applyAlignment();
    cursor_.insertBlock();
}

void RtfParser::applyAlignment()
{
    if (stack_.empty())
        return;
    const Qt::Alignment a = st().align;
    if (a == blockAlign_)
        return;
    QTextBlockFormat f;
    f.setAlignment(a);
    cursor_.setBlockFormat(f);  // the reader sets nothing else on a paragraph
    blockAlign_ = a;
}

void RtfParser::commitFont()
{
    const QString name = rtfcodepage::decode(ansiCpg_, tableName_).trimmed();
    if (tableFont_ >= 0 && !name.isEmpty())
        fonts_.insert(tableFont_, {name, rtfcodepage::fromCharset(tableCharset_, ansiCpg_)});
    tableName_.clear();
    tableCharset_ = -1;
}

}  // namespace

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

bool readRtf(QByteArrayView data, QTextDocument *doc)
{
    if (!looksLikeRtf(data))
        return false;
    RtfParser(data, doc).run();
    return true;
}
