#include "notes/core/rtfreader.h"

#include "notes/core/rtfcodepage.h"
#include "notes/core/rtfformat.h"
#include "notes/core/rtftokenizer.h"
#include "platform/core/cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImageReader>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QVariant>

#include <array>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <string_view>
#include <vector>

namespace {

enum class Dest { Text, Skip, Upr, FontTable, ColorTable, FieldInst, Picture, ListText, Dropped };

// The underline kinds: the RTF word and the nearest line Qt draws.
struct UnderlineKind {
    const char *word;
    QTextCharFormat::UnderlineStyle style;
};
constexpr UnderlineKind kUnderlines[] = {
    {"", QTextCharFormat::NoUnderline},
    {"ul", QTextCharFormat::SingleUnderline},
    {"uld", QTextCharFormat::DotLine},
    {"uldash", QTextCharFormat::DashUnderline},
    {"uldashd", QTextCharFormat::DashDotLine},
    {"uldashdd", QTextCharFormat::DashDotDotLine},
    {"uldb", QTextCharFormat::SingleUnderline},
    {"ulth", QTextCharFormat::SingleUnderline},
    {"ulw", QTextCharFormat::SingleUnderline},
    {"ulwave", QTextCharFormat::WaveUnderline},
    {"ulhwave", QTextCharFormat::WaveUnderline},
    {"ululdbwave", QTextCharFormat::WaveUnderline},
    {"ulldash", QTextCharFormat::DashUnderline},
    {"ulthd", QTextCharFormat::DotLine},
    {"ulthdash", QTextCharFormat::DashUnderline},
    {"ulthdashd", QTextCharFormat::DashDotLine},
    {"ulthdashdd", QTextCharFormat::DashDotDotLine},
    {"ulthldash", QTextCharFormat::DashUnderline},
};

struct CharState {
    bool bold = false, italic = false, hidden = false;
    int underline = 0;  // index into kUnderlines
    int strike = 0;     // 1 single, 2 double
    int font = -1;
    int halfPoints = 24;
    int color = 0;
    int highlight = 0;  // colour table index of the text's background
    int vertical = 0;   // 1 raised, -1 lowered
    int caps = 0;       // 1 all capitals, 2 small capitals
    int link = -1;      // index of the hyperlink target
    int footnote = 0;   // number of the footnote whose text this is
    int mark = 0;       // a footnote's number: which mark of the document, from 1
    bool operator==(const CharState &) const = default;
};

struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
    bool operator==(const TabStop &) const = default;
};

struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0;  // twips
    int lineSpacing = 0;                                        // \sl: 0 automatic
    bool lineMultiple = false;
    int list = 0;  // \ls, or -1 for an old-style numbered paragraph
    int level = 0;
    bool inTable = false;
    std::vector<TabStop> tabs;
    bool operator==(const ParaState &) const = default;
};

struct GroupState {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
};

// One row definition of a table (\trowd ... \cellx).
struct RowDef {
    std::vector<int> right;  // each cell's right edge in twips
    std::vector<char>
        merge;  // per cell: 'f' first of a horizontal merge, 'm' merged, 'F'/'M' vertical
};

// Bounds on what the reader builds from a document, as on the group depth: no real
// document comes near them, and a hostile one cannot make the reader hold more.
constexpr int kMaxColors = 4096;
constexpr int kMaxFonts = 4096;
constexpr int kMaxTabs = 64;
constexpr int kMaxColumns = 64;
constexpr int kMaxLinks = 1 << 16;
constexpr int kMaxLists = 1024;
constexpr qsizetype kMaxFieldInstruction = 4096;
constexpr qsizetype kMaxListText = 64;

struct FontEntry {
    QString name;
    int codePage = 1252;
};

enum class Op {
    Par,
    Line,
    Tab,
    Cell,
    Row,
    Char,
    Pard,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineOff,
    Strike,
    Hidden,
    Caps,
    SmallCaps,
    Font,
    FontSize,
    Color,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Down,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    Uc,
    Unicode,
    Bin,
    AnsiCpg,
    Mac,
    Pc,
    Pca,
    DefFont,
    Red,
    Green,
    Blue,
    Charset,
    FontTable,
    ColorTable,
    Skip,
    Upr,
    Ud,
    Keep,
    DoubleStrike,
    Highlight,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    TabPos,
    TabRight,
    TabCenter,
    TabDecimal,
    ListOverride,
    ListLevel,
    InTable,
    RowDefaults,
    CellX,
    MergeFirst,
    Merged,
    VMergeFirst,
    VMerged,
    NestCell,
    NestRow,
    FieldInst,
    Pict,
    PngBlip,
    JpegBlip,
    DibBlip,
    OtherBlip,
    PicW,
    PicH,
    PicWGoal,
    PicHGoal,
    PicScaleX,
    PicScaleY,
    ListText,
    FootnoteMark,
    Footnote,
    Dropped
};

struct WordInfo {
    Op op;
    char16_t ch = 0;
};

// Control words are short and looked up once each, many times a line: open addressing
// over a few times more slots than words, with a plain multiplicative hash over their
// few letters, costs far less than the library's map.
class WordTable {
public:
    // The first entry for a name stands; later ones are ignored.
    void emplace(std::string_view name, WordInfo info)
    {
        size_t i = hash(name);
        while (!slots_[i].name.empty()) {
            if (slots_[i].name == name)
                return;
            i = (i + 1) & (kSlots - 1);
        }
        slots_[i] = {name, info};
    }
    const WordInfo *find(std::string_view name) const
    {
        for (size_t i = hash(name);; i = (i + 1) & (kSlots - 1)) {
            const Slot &slot = slots_[i];
            if (slot.name.empty())
                return nullptr;
            if (slot.name == name)
                return &slot.info;
        }
    }

private:
    static constexpr size_t kSlots = 1024;  // a power of two, some four times the words
    struct Slot {
        std::string_view name;
        WordInfo info{Op::Skip};
    };
    static size_t hash(std::string_view s)
    {
        size_t h = s.size();
        for (char c : s)
            h = h * 131 + static_cast<unsigned char>(c);
        return (h ^ (h >> 11)) & (kSlots - 1);
    }
    std::array<Slot, kSlots> slots_{};
};

const WordTable &words()
{
    static const WordTable table = [] {
        WordTable t;
        auto add = [&t](std::initializer_list<std::string_view> names, Op op, char16_t ch = 0) {
            for (std::string_view n : names)
                t.emplace(n, WordInfo{op, ch});
        };
        add({"par", "page", "sect"}, Op::Par);
        add({"line"}, Op::Line);
        add({"tab"}, Op::Tab);
        add({"cell"}, Op::Cell);
        add({"row"}, Op::Row);
        add({"nestcell"}, Op::NestCell);
        add({"nestrow"}, Op::NestRow);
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
        for (size_t i = 1; i < std::size(kUnderlines); ++i)
            add({kUnderlines[i].word}, Op::Underline, char16_t(i));
        add({"ulnone"}, Op::UnderlineOff);
        add({"strike"}, Op::Strike);
        add({"striked"}, Op::DoubleStrike);
        add({"highlight", "cb", "chcbpat"}, Op::Highlight);
        add({"li", "lin"}, Op::LeftIndent);
        add({"ri", "rin"}, Op::RightIndent);
        add({"fi"}, Op::FirstIndent);
        add({"sb"}, Op::SpaceBefore);
        add({"sa"}, Op::SpaceAfter);
        add({"sl"}, Op::LineSpacing);
        add({"slmult"}, Op::LineMultiple);
        add({"tx", "tb"}, Op::TabPos);
        add({"tqr"}, Op::TabRight);
        add({"tqc"}, Op::TabCenter);
        add({"tqdec"}, Op::TabDecimal);
        add({"ls"}, Op::ListOverride);
        add({"ilvl"}, Op::ListLevel);
        add({"intbl"}, Op::InTable);
        add({"trowd"}, Op::RowDefaults);
        add({"cellx"}, Op::CellX);
        add({"clmgf"}, Op::MergeFirst);
        add({"clmrg"}, Op::Merged);
        add({"clvmgf"}, Op::VMergeFirst);
        add({"clvmrg"}, Op::VMerged);
        add({"fldinst"}, Op::FieldInst);
        add({"pict"}, Op::Pict);
        add({"pngblip"}, Op::PngBlip);
        add({"jpegblip"}, Op::JpegBlip);
        add({"dibitmap"}, Op::DibBlip);
        add({"wmetafile", "emfblip", "macpict", "pmmetafile", "wbitmap"}, Op::OtherBlip);
        add({"picw"}, Op::PicW);
        add({"pich"}, Op::PicH);
        add({"picwgoal"}, Op::PicWGoal);
        add({"pichgoal"}, Op::PicHGoal);
        add({"picscalex"}, Op::PicScaleX);
        add({"picscaley"}, Op::PicScaleY);
        add({"listtext", "pntext"}, Op::ListText);
        add({"chftn"}, Op::FootnoteMark);
        add({"footnote"}, Op::Footnote);
        // Parts of a document a note cannot show: the save warns before they go.
        add({"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
             "annotation", "objdata"},
            Op::Dropped);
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
        add({"stylesheet",
             "info",
             "listtable",
             "listoverridetable",
             "revtbl",
             "rsidtbl",
             "generator",
             "xmlnstbl",
             "themedata",
             "colorschememapping",
             "latentstyles",
             "datastore",
             "objclass",
             "objname",
             "nonshppict",
             "pn",
             "author",
             "operator",
             "title",
             "subject",
             "keywords",
             "comment",
             "doccomm",
             "company",
             "category",
             "atnid",
             "atnauthor",
             "atrfstart",
             "atrfend",
             "bkmkstart",
             "bkmkend",
             "pgdsctbl",
             "template",
             "xe",
             "tc",
             "txe",
             "rxe",
             "filetbl",
             "private",
             "ftnsep",
             "ftnsepc",
             "aftnsep",
             "aftnsepc",
             "ftncn",
             "aftncn",
             "shpinst",
             "sp",
             "sn",
             "sv",
             "docvar",
             "fchars",
             "lchars",
             "panose",
             "falt",
             "mmathPr",
             "pntxta",
             "pntxtb",
             "nonesttables",
             "nesttableprops",
             "blipuid",
             "picprop",
             "fontemb",
             "fontfile",
             "wgrffmtfilter",
             "pgptbl",
             "listpicture",
             "mhtmltag",
             "htmltag",
             "pxe",
             "fldtype",
             "formfield",
             "ffname",
             "ffdeftext",
             "datafield",
             "userprops",
             "propname",
             "staticval",
             "protusertbl",
             "defchp",
             "defpap",
             "rsid",
             "oldcprops",
             "oldpprops",
             "oldsprops",
             "oldtprops",
             "mmath",
             "revtim",
             "creatim",
             "printim",
             "buptim",
             "hlinkbase"},
            Op::Skip);
        add({"upr"}, Op::Upr);
        add({"ud"}, Op::Ud);
        // Starred destinations that hold text or pictures we keep.
        add({"fldrslt", "shppict", "fldinst", "listtext", "pntext", "footnote", "pict"}, Op::Keep);
        return t;
    }();
    return table;
}

// Deeper groups than this share their parent's state: real documents never come
// near it, and a hostile one cannot make the state stack grow without end.
constexpr int kMaxDepth = 1024;

// Twips (1/1440 inch) to the document's pixels (1/96 inch).
double px(int twips)
{
    return twips / 15.0;
}

struct Picture {
    enum Kind { None, Png, Jpeg, Dib, Other } kind = None;
    QByteArray data;  // the bytes of the hex digits read so far
    int high = -1;    // a digit waiting for its partner
    QByteArrayView binary;
    int width = 0, height = 0, goalWidth = 0, goalHeight = 0, scaleX = 100, scaleY = 100;
};

// A device-independent bitmap as a BMP file, so that Qt's BMP reader can take it.
QByteArray bmpFromDib(const QByteArray &dib)
{
    if (dib.size() < 40)
        return {};
    auto u32 = [&dib](int at) {
        return quint32(uchar(dib[at])) | quint32(uchar(dib[at + 1])) << 8
            | quint32(uchar(dib[at + 2])) << 16 | quint32(uchar(dib[at + 3])) << 24;
    };
    const quint32 header = u32(0);
    const int bits = uchar(dib[14]) | uchar(dib[15]) << 8;
    const quint32 compression = u32(16);
    quint32 colors = u32(32);
    if (colors == 0 && bits <= 8)
        colors = 1u << bits;
    quint32 offset = 14 + header + std::min<quint32>(colors, 256) * 4;
    if (header == 40 && compression == 3)
        offset += 12;  // the three colour masks
    QByteArray bmp("BM", 2);
    auto put = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char(v >> (8 * i)));
    };
    put(quint32(14 + dib.size()));
    put(0);
    put(offset);
    return bmp + dib;
}

// Each byte's value as a hex digit, or -1.
constexpr auto kHexDigits = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    for (int c = 0; c < 10; ++c)
        t[size_t('0' + c)] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        t[size_t('a' + c)] = static_cast<signed char>(10 + c);
        t[size_t('A' + c)] = static_cast<signed char>(10 + c);
    }
    return t;
}();

// Hex digits to bytes appended to out, skipping anything else (line ends, spaces)
// between them. A picture's digits come a line at a time: high carries a digit left
// over from one line to the next (-1 when none is).
void appendHex(QByteArrayView hex, QByteArray &out, int &high)
{
    const qsizetype at = out.size();
    out.resize(at + (hex.size() + 1) / 2);
    char *dst = out.data() + at;
    const auto *p = reinterpret_cast<const unsigned char *>(hex.data());
    const auto *end = p + hex.size();
    int h = high;  // a local: the byte stores below could otherwise alias it
    while (p < end) {
        if (h < 0) {
            // The common case: two digits side by side make a byte, a line's worth at a time.
            while (end - p >= 2) {
                const int hi = kHexDigits[p[0]], lo = kHexDigits[p[1]];
                if ((hi | lo) < 0)
                    break;
                *dst++ = char(hi << 4 | lo);
                p += 2;
            }
            if (p == end)
                break;
        }
        const int v = kHexDigits[*p++];
        if (v < 0)
            continue;
        if (h < 0) {
            h = v;
        } else {
            *dst++ = char(h << 4 | v);
            h = -1;
        }
    }
    high = h;
    out.truncate(dst - out.data());
}

// The first byte from i on outside printable ASCII, or the end; sixteen bytes a step
// where the processor allows.
qsizetype plainEnd(QByteArrayView bytes, qsizetype i)
{
    const qsizetype n = bytes.size();
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20);
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.data() + i));
        // Compared as signed bytes, those from 0x80 on are below the space too.
        if (const int mask = _mm_movemask_epi8(_mm_cmplt_epi8(v, space)))
            return i + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x20 || b >= 0x80)
            break;
    }
    return i;
}

QTextListFormat::Style listStyle(const QString &marker, bool symbol)
{
    for (QChar c : marker) {
        if (c == QChar(0x25AA) || c == QChar(0xA7))
            return QTextListFormat::ListSquare;
        if (c.isDigit())
            return QTextListFormat::ListDecimal;
        if (c >= u'a' && c <= u'z' && !symbol)
            return c == u'o' && marker.trimmed().size() == 1 ? QTextListFormat::ListCircle
                                                             : QTextListFormat::ListLowerAlpha;
        if (c >= u'A' && c <= u'Z' && !symbol)
            return QTextListFormat::ListUpperAlpha;
    }
    return QTextListFormat::ListDisc;
}

class RtfParser {
public:
    RtfParser(QByteArrayView data, QTextDocument *doc, const RtfProgress &progress)
        : tokens_(data), cursor_(doc), doc_(doc), progress_(progress), total_(data.size())
    {
        cursor_.movePosition(QTextCursor::End);
    }

    bool run();  // false when the progress callback cancelled it
    int dropped() const { return dropped_; }

private:
    GroupState &st() { return stack_.back(); }
    void openGroup();
    bool closeGroup();  // false once the outermost group has closed
    void word(const RtfToken &t);
    void charWord(const WordInfo &info, const RtfToken &t);
    void destinationText(QByteArrayView bytes);
    void symbol(char c);
    void text(QByteArrayView bytes);
    void hexByte(unsigned char b);
    void appendChar(QChar c);
    void appendAscii(QByteArrayView bytes);
    bool textWanted();
    void flushBytes();
    void flushRun();
    void paragraph();
    void applyParagraph();
    void placeCursor();
    void openRow();
    void endCell();
    void endRow();
    void leaveTable();
    void endFieldInstruction();
    void insertPicture();
    void commitFont();
    void commitColor();
    QTextList *listFor(int key, int level);
    const QTextCharFormat &format();
    int codePageOf(int font) const;
    QColor color(int index) const;

    RtfTokenizer tokens_;
    QTextCursor cursor_;
    QTextDocument *doc_;
    const RtfProgress &progress_;
    qint64 total_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;
    bool starred_ = false;
    int skip_ = 0;  // fallback characters still to drop after \uN
    int ansiCpg_ = 1252;
    int defFont_ = -1;
    int dropped_ = 0;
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
    // The paragraph format the current block has, when the reader knows it.
    std::optional<ParaState> applied_;
    int appliedList_ = 0;
    QTextOption::TabType nextTab_ = QTextOption::LeftTab;
    // Lists: the marker text of the paragraph being read, and the lists made so far.
    QString listText_;
    bool listSeen_ = false, listSymbol_ = false;
    // A list whose last paragraph leaves it is deleted by the document: hence QPointer.
    QHash<int, QPointer<QTextList>> lists_;
    // Tables: the row definition being read and the table being filled.
    RowDef rowDef_;
    char nextMerge_ = 0;
    QTextTable *table_ = nullptr;
    int row_ = 0, cell_ = 0;
    bool rowOpen_ = false, cellPending_ = false;
    std::vector<char> rowMerge_;
    std::vector<int> vmergeStart_;
    // Fields, pictures and footnotes.
    QByteArray fieldInst_;
    QStringList links_;
    QHash<QString, int> linkIndex_;
    Picture pict_;
    int pictures_ = 0;
    int footnotes_ = 0;
    int marks_ = 0;
    // A footnote met before any mark takes number 1 once it holds text; an empty one is
    // not written back, so it must not push the marks after it up by one.
    bool unnumbered_ = false;
};

bool RtfParser::run()
{
    cursor_.beginEditBlock();
    bool finished = true;
    for (unsigned count = 1;; ++count) {
        if ((count & 0x3FFF) == 0 && progress_ && !progress_(tokens_.position(), total_)) {
            finished = false;
            break;
        }
        const RtfToken t = tokens_.next();
        if (t.kind != RtfToken::Hex && t.kind != RtfToken::Text && !bytes_.isEmpty())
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
    if (!stack_.empty()) {
        flushRun();
        applyParagraph();
    }
    cursor_.endEditBlock();
    return finished;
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
    const Dest dest = st().dest;
    const Dest outer = stack_.size() > 1 ? stack_[stack_.size() - 2].dest : Dest::Text;
    if (dest == Dest::FontTable)
        commitFont();  // some writers leave out the ';' of the last entry
    else if (dest == Dest::FieldInst && outer != Dest::FieldInst)
        endFieldInstruction();
    else if (dest == Dest::Picture && outer != Dest::Picture)
        insertPicture();
    else if (dest == Dest::ListText && outer != Dest::ListText)
        listSeen_ = true;
    if (stack_.size() == 1) {
        flushRun();
        applyParagraph();  // the last paragraph has no \par of its own
    }
    stack_.pop_back();
    return !stack_.empty();
}

void RtfParser::word(const RtfToken &t)
{
    const WordInfo *info = words().find(std::string_view(t.word.data(), size_t(t.word.size())));
    const bool known = info != nullptr;
    if (starred_) {
        // An ignorable destination: read only those that hold what a note shows.
        const Op op = known ? info->op : Op::Skip;
        if (op == Op::Ud) {
            if (st().dest == Dest::Upr)
                st().dest = Dest::Text;
            return;
        }
        if (op == Op::Keep)
            return;
        if (op != Op::FieldInst && op != Op::ListText && op != Op::Footnote && op != Op::Pict) {
            st().dest = Dest::Skip;
            return;
        }
    }
    if (!known)
        return;
    const Op op = info->op;
    if (op == Op::Bin) {
        const QByteArrayView bytes = tokens_.takeBytes(t.param);
        if (st().dest == Dest::Picture)
            pict_.binary = bytes;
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
    case Op::Dropped:
        dest = Dest::Skip;
        ++dropped_;
        return;
    case Op::Upr: dest = Dest::Upr; return;
    case Op::FieldInst:
        dest = Dest::FieldInst;
        fieldInst_.clear();
        return;
    case Op::Pict:
        dest = Dest::Picture;
        pict_ = {};
        return;
    case Op::ListText:
        dest = Dest::ListText;
        listText_.clear();
        listSymbol_ = false;
        return;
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
    if (dest == Dest::Picture) {
        const int v = std::clamp(p, 0, 1 << 20);
        switch (op) {
        case Op::PngBlip: pict_.kind = Picture::Png; break;
        case Op::JpegBlip: pict_.kind = Picture::Jpeg; break;
        case Op::DibBlip: pict_.kind = Picture::Dib; break;
        case Op::OtherBlip: pict_.kind = Picture::Other; break;
        case Op::PicW: pict_.width = v; break;
        case Op::PicH: pict_.height = v; break;
        case Op::PicWGoal: pict_.goalWidth = v; break;
        case Op::PicHGoal: pict_.goalHeight = v; break;
        case Op::PicScaleX: pict_.scaleX = std::clamp(v, 1, 1000); break;
        case Op::PicScaleY: pict_.scaleY = std::clamp(v, 1, 1000); break;
        default: break;
        }
        return;
    }
    if (dest == Dest::FieldInst || dest == Dest::ListText) {
        if (dest == Dest::ListText && op == Op::Char)
            listText_.append(QChar(info->ch));
        return;
    }
    charWord(*info, t);
}

void RtfParser::charWord(const WordInfo &info, const RtfToken &t)
{
    const Op op = info.op;
    const int p = t.param;
    const bool on = !t.hasParam || p != 0;
    const int twips = std::clamp(p, -100000, 100000);
    CharState &c = st().ch;
    ParaState &para = st().para;
    switch (op) {
    case Op::Par:
        if (c.footnote > 0)
            appendChar(QChar::LineSeparator);  // a footnote stays one run beside its mark
        else
            paragraph();
        break;
    case Op::Row: endRow(); break;
    case Op::Line: appendChar(QChar::LineSeparator); break;
    case Op::Tab: appendChar(u'\t'); break;
    case Op::Cell: endCell(); break;
    case Op::NestCell: appendChar(u'\t'); break;
    case Op::NestRow: paragraph(); break;
    case Op::Char: appendChar(QChar(info.ch)); break;
    case Op::Unicode: {
        const int unit = p < 0 ? p + 65536 : p;
        if ((unit >= 0x20 || unit == '\t') && unit <= 0xFFFF)  // control characters are noise
            appendChar(QChar(char16_t(unit)));
        skip_ = st().uc;
        break;
    }
    case Op::Pard: para = ParaState{}; break;
    case Op::Plain: {
        const CharState keep = c;
        c = CharState{};
        c.link = keep.link;  // links and footnotes are not character formats
        c.footnote = keep.footnote;
        break;
    }
    case Op::Bold: c.bold = on; break;
    case Op::Italic: c.italic = on; break;
    case Op::Underline: c.underline = on ? info.ch : 0; break;
    case Op::UnderlineOff: c.underline = 0; break;
    case Op::Strike: c.strike = on ? 1 : 0; break;
    case Op::DoubleStrike: c.strike = on ? 2 : 0; break;
    case Op::Hidden: c.hidden = on; break;
    case Op::Caps: c.caps = on ? 1 : 0; break;
    case Op::SmallCaps: c.caps = on ? 2 : 0; break;
    case Op::Font: c.font = p; break;
    case Op::FontSize: c.halfPoints = t.hasParam ? std::clamp(p, 2, 3276) : 24; break;
    case Op::Color: c.color = p; break;
    case Op::Highlight: c.highlight = p; break;
    case Op::Super: c.vertical = 1; break;
    case Op::Sub: c.vertical = -1; break;
    case Op::NoSuperSub: c.vertical = 0; break;
    case Op::Up: c.vertical = (t.hasParam && p == 0) ? 0 : 1; break;
    case Op::Down: c.vertical = (t.hasParam && p == 0) ? 0 : -1; break;
    case Op::AlignLeft: para.align = Qt::AlignLeft; break;
    case Op::AlignRight: para.align = Qt::AlignRight; break;
    case Op::AlignCenter: para.align = Qt::AlignHCenter; break;
    case Op::AlignJustify: para.align = Qt::AlignJustify; break;
    case Op::LeftIndent: para.left = twips; break;
    case Op::RightIndent: para.right = twips; break;
    case Op::FirstIndent: para.first = twips; break;
    case Op::SpaceBefore: para.before = std::max(twips, 0); break;
    case Op::SpaceAfter: para.after = std::max(twips, 0); break;
    case Op::LineSpacing: para.lineSpacing = twips; break;
    case Op::LineMultiple: para.lineMultiple = on; break;
    case Op::TabRight: nextTab_ = QTextOption::RightTab; break;
    case Op::TabCenter: nextTab_ = QTextOption::CenterTab; break;
    case Op::TabDecimal: nextTab_ = QTextOption::DelimiterTab; break;
    case Op::TabPos:
        if (int(para.tabs.size()) < kMaxTabs)
            para.tabs.push_back({std::max(twips, 0), nextTab_});
        nextTab_ = QTextOption::LeftTab;
        break;
    case Op::ListOverride: para.list = std::clamp(p, 1, 1 << 20); break;
    case Op::ListLevel: para.level = std::clamp(p, 0, 8); break;
    case Op::InTable: para.inTable = true; break;
    case Op::RowDefaults:
        rowDef_ = {};
        nextMerge_ = 0;
        break;
    case Op::CellX:
        if (int(rowDef_.right.size()) < kMaxColumns) {
            rowDef_.right.push_back(twips);
            rowDef_.merge.push_back(nextMerge_);
        }
        nextMerge_ = 0;
        break;
    case Op::MergeFirst: nextMerge_ = 'f'; break;
    case Op::Merged: nextMerge_ = 'm'; break;
    case Op::VMergeFirst: nextMerge_ = 'F'; break;
    case Op::VMerged: nextMerge_ = 'M'; break;
    case Op::FootnoteMark:
        flushRun();  // settles whether an unnumbered footnote before this mark holds text
        if (c.footnote == 0) {
            ++footnotes_;
            c.mark = ++marks_;
            appendAscii(QByteArray::number(footnotes_));
            c.mark = 0;
        } else {
            c.mark = ++marks_;
            appendAscii(QByteArray::number(c.footnote));
            c.mark = 0;
        }
        break;
    case Op::Footnote:
        unnumbered_ = footnotes_ == 0;
        c.footnote = std::max(footnotes_, 1);  // a footnote without its mark still gets one
        break;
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
    if (dest != Dest::Text && dest != Dest::FieldInst && dest != Dest::ListText)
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

void RtfParser::destinationText(QByteArrayView bytes)
{
    switch (st().dest) {
    case Dest::FontTable:
        for (char b : bytes) {
            if (b == ';')
                commitFont();
            else if (tableName_.size() < 256)
                tableName_.append(b);
        }
        break;
    case Dest::ColorTable:
        for (char b : bytes)
            if (b == ';')
                commitColor();
        break;
    case Dest::FieldInst:
        if (fieldInst_.size() + bytes.size() <= kMaxFieldInstruction)
            fieldInst_.append(bytes);
        break;
    case Dest::Picture: appendHex(bytes, pict_.data, pict_.high); break;
    case Dest::ListText:
        if (listText_.size() < kMaxListText)
            listText_.append(QLatin1StringView(bytes.data(), bytes.size()));
        break;
    default: break;
    }
}

void RtfParser::text(QByteArrayView bytes)
{
    const Dest dest = st().dest;
    if (dest == Dest::Skip || dest == Dest::Upr)
        return;
    if (dest != Dest::Text) {
        destinationText(bytes);
        return;
    }
    if (skip_ > 0) {
        const qsizetype n = std::min<qsizetype>(skip_, bytes.size());
        skip_ -= int(n);
        bytes = bytes.sliced(n);
    }
    if (bytes.isEmpty() || !textWanted())
        return;
    // textWanted() has placed the run: the plain stretches go straight into it.
    auto plain = [this](QByteArrayView ascii) {
        if (ascii.isEmpty())
            return;
        flushBytes();
        run_.append(QLatin1StringView(ascii.data(), ascii.size()));
    };
    qsizetype start = 0;
    for (qsizetype i = plainEnd(bytes, 0); i < bytes.size(); i = plainEnd(bytes, i)) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        plain(bytes.sliced(start, i - start));
        start = ++i;
        if (b >= 0x80) {
            bytes_.append(char(b));  // decoded with its neighbours in the font's code page
        } else if (b == '\t') {
            flushBytes();
            run_.append(u'\t');
        }
        // other control bytes are noise
    }
    plain(bytes.sliced(start));
}

void RtfParser::hexByte(unsigned char b)
{
    const Dest dest = st().dest;
    if (dest == Dest::FontTable || dest == Dest::FieldInst) {
        const char c = char(b);
        destinationText(QByteArrayView(&c, 1));
        return;
    }
    if (dest == Dest::ListText) {
        listSymbol_ = true;  // a bullet from a symbol font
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
    if (!(runState_ == st().ch))
        flushRun();
    runState_ = st().ch;
    placeCursor();
    return true;
}

void RtfParser::appendChar(QChar c)
{
    if (st().dest != Dest::Text) {
        if (st().dest == Dest::ListText && c != u'\t' && listText_.size() < kMaxListText)
            listText_.append(c);
        return;
    }
    textWanted();
    flushBytes();
    run_.append(c);
}

void RtfParser::appendAscii(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (st().dest != Dest::Text)
        return;
    textWanted();
    flushBytes();
    run_.append(QLatin1StringView(bytes.data(), bytes.size()));
}

void RtfParser::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    // Escaped control characters would break paragraphs apart or vanish on saving.
    auto wanted = [](QChar c) { return c.unicode() >= 0x20 || c == u'\t'; };
    const int page = codePageOf(runState_.font);
    if (page == 1252) {
        // The common page, a character a byte, straight into the run.
        for (char b : std::as_const(bytes_))
            if (const QChar c = cp1252::toUnicode(static_cast<unsigned char>(b)); wanted(c))
                run_.append(c);
    } else {
        QString text = rtfcodepage::decode(page, bytes_);
        text.removeIf([&wanted](QChar c) { return !wanted(c); });
        run_.append(text);
    }
    bytes_.resize(0);  // keeps the buffer for the next escapes
}

int RtfParser::codePageOf(int font) const
{
    const auto it = fonts_.constFind(font >= 0 ? font : defFont_);
    return it != fonts_.cend() ? it->codePage : ansiCpg_;
}

QColor RtfParser::color(int index) const
{
    return index > 0 && index < int(colors_.size()) ? colors_[size_t(index)] : QColor();
}

void RtfParser::flushRun()
{
    flushBytes();
    if (run_.isEmpty())
        return;
    if (unnumbered_ && runState_.footnote > 0) {
        footnotes_ = std::max(footnotes_, 1);
        unnumbered_ = false;
    }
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
    if (c.underline > 0) {
        f.setUnderlineStyle(kUnderlines[c.underline].style);
        if (c.underline > 1)
            f.setProperty(rtfformat::UnderlineWord,
                          QString::fromLatin1(kUnderlines[c.underline].word));
    }
    if (c.strike) {
        f.setFontStrikeOut(true);
        if (c.strike == 2)
            f.setProperty(rtfformat::DoubleStrike, true);
    }
    const QColor fg = color(c.color);
    if (fg.isValid())
        f.setForeground(fg);
    const QColor bg = color(c.highlight);
    if (bg.isValid())
        f.setBackground(bg);
    if (c.caps != 0)
        f.setFontCapitalization(c.caps == 1 ? QFont::AllUppercase : QFont::SmallCaps);
    if (c.vertical != 0 || c.mark != 0)
        f.setVerticalAlignment(c.vertical < 0 ? QTextCharFormat::AlignSubScript
                                              : QTextCharFormat::AlignSuperScript);
    if (c.link >= 0 && c.link < links_.size()) {
        f.setAnchor(true);
        f.setAnchorHref(links_[c.link]);
    }
    if (c.mark) {
        f.setProperty(rtfformat::FootnoteMark, true);
        f.setProperty(rtfformat::MarkInstance, c.mark);
    }
    if (c.footnote > 0) {
        f.setProperty(rtfformat::Footnote, c.footnote);
        f.setFontOverline(true);  // sets the footnote apart from the text around it
    }
    if (c.hidden) {
        // Kept in the note and written back, but drawn as nothing.
        f.setProperty(rtfformat::Hidden, true);
        f.setProperty(rtfformat::HiddenSize, c.halfPoints / 2.0);
        f.setFontPointSize(1);
        f.setFontStretch(1);
        f.setForeground(QColor(Qt::transparent));
    }
    formats_.emplace_back(runState_, f);
    return formats_.back().second;
}

void RtfParser::paragraph()
{
    placeCursor();
    flushRun();
    applyParagraph();
    cursor_.insertBlock();
}

void RtfParser::applyParagraph()
{
    if (stack_.empty())
        return;
    const ParaState &p = st().para;
    const int list = p.list != 0 ? p.list : (listSeen_ ? -1 : 0);
    const bool same = applied_ && *applied_ == p && appliedList_ == list;
    listSeen_ = false;
    if (same)
        return;
    QTextBlockFormat f;
    f.setAlignment(p.align);
    if (list == 0) {
        if (p.left != 0)
            f.setLeftMargin(px(p.left));
        if (p.first != 0)
            f.setTextIndent(px(p.first));
    }
    if (p.right != 0)
        f.setRightMargin(px(p.right));
    if (p.before != 0)
        f.setTopMargin(px(p.before));
    if (p.after != 0)
        f.setBottomMargin(px(p.after));
    if (p.lineSpacing > 0 && p.lineMultiple)
        f.setLineHeight(p.lineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
    else if (p.lineSpacing > 0)
        f.setLineHeight(px(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
        f.setLineHeight(px(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    if (!p.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const TabStop &t : p.tabs)
            tabs.append(
                QTextOption::Tab(px(t.twips), t.type,
                                 t.type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        f.setTabPositions(tabs);
    }
    cursor_.setBlockFormat(f);
    if (list != 0)
        if (QTextList *l = listFor(list, p.level))
            l->add(cursor_.block());
    applied_ = p;
    appliedList_ = list;
}

QTextList *RtfParser::listFor(int key, int level)
{
    const int id = key * 16 + level;
    if (QTextList *l = lists_.value(id))
        return l;
    if (lists_.size() >= kMaxLists && !lists_.contains(id))
        return nullptr;
    QTextListFormat f;
    f.setStyle(listStyle(listText_, listSymbol_));
    f.setIndent(level + 1);
    if (f.style() == QTextListFormat::ListDecimal || f.style() == QTextListFormat::ListLowerAlpha
        || f.style() == QTextListFormat::ListUpperAlpha) {
        const QString t = listText_.trimmed();
        f.setNumberSuffix(t.endsWith(u')') ? QStringLiteral(")") : QStringLiteral("."));
    }
    QTextList *made = cursor_.createList(f);
    lists_.insert(id, made);
    return made;
}

void RtfParser::placeCursor()
{
    const bool in = st().para.inTable && st().ch.footnote == 0;
    if (in) {
        if (!rowOpen_) {
            openRow();
        } else if (cellPending_) {
            cellPending_ = false;
            if (cell_ >= table_->columns()) {
                if (table_->columns() < kMaxColumns)
                    table_->appendColumns(1);
                else
                    cell_ = table_->columns() - 1;
            }
            flushRun();
            cursor_ = table_->cellAt(row_, cell_).firstCursorPosition();
            applied_.reset();
        }
    } else if (table_) {
        leaveTable();
    }
}

void RtfParser::openRow()
{
    flushRun();
    const int cols = std::clamp(int(rowDef_.right.size()), 1, kMaxColumns);
    if (!table_) {
        // The table takes the place of the empty paragraph the last \par began.
        if (cursor_.block().length() == 1 && cursor_.block().previous().isValid())
            cursor_.deletePreviousChar();
        QTextTableFormat f;
        f.setBorder(1);
        f.setCellPadding(2);
        f.setCellSpacing(0);
        f.setBorderCollapse(true);
        QList<QTextLength> widths;
        int left = 0;
        for (int right : rowDef_.right) {
            widths.append(QTextLength(QTextLength::FixedLength, px(std::max(right - left, 15))));
            left = right;
        }
        f.setColumnWidthConstraints(widths);
        table_ = cursor_.insertTable(1, cols, f);
        row_ = 0;
        vmergeStart_.assign(size_t(kMaxColumns), -1);
    } else {
        table_->appendRows(1);
        row_ = table_->rows() - 1;
        if (table_->columns() < cols)
            table_->appendColumns(cols - table_->columns());
    }
    rowMerge_ = rowDef_.merge;
    rowOpen_ = true;
    cellPending_ = false;
    cell_ = 0;
    cursor_ = table_->cellAt(row_, 0).firstCursorPosition();
    applied_.reset();
}

void RtfParser::endCell()
{
    if (!st().para.inTable) {
        appendChar(u'\t');  // a cell outside any table reads as tab-separated text
        return;
    }
    placeCursor();
    flushRun();
    applyParagraph();
    ++cell_;
    cellPending_ = true;
}

void RtfParser::endRow()
{
    if (!rowOpen_) {
        if (!st().para.inTable)
            paragraph();
        return;
    }
    flushRun();
    applyParagraph();
    // Merged cells: horizontally along the row, vertically down the columns.
    const int cols = table_->columns();
    for (int c = 0; c < int(rowMerge_.size()) && c < cols; ++c) {
        if (rowMerge_[size_t(c)] == 'f') {
            int span = 1;
            while (c + span < int(rowMerge_.size()) && c + span < cols
                   && rowMerge_[size_t(c + span)] == 'm')
                ++span;
            if (span > 1)
                table_->mergeCells(row_, c, 1, span);
        }
    }
    for (int c = 0; c < int(rowMerge_.size()) && c < cols; ++c) {
        const char m = rowMerge_[size_t(c)];
        if (m == 'F')
            vmergeStart_[size_t(c)] = row_;
        else if (m == 'M' && vmergeStart_[size_t(c)] >= 0)
            table_->mergeCells(vmergeStart_[size_t(c)], c, row_ - vmergeStart_[size_t(c)] + 1, 1);
        else
            vmergeStart_[size_t(c)] = -1;
    }
    rowOpen_ = false;
    cellPending_ = false;
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    applied_.reset();
}

void RtfParser::leaveTable()
{
    if (rowOpen_)
        endRow();
    table_ = nullptr;
}

void RtfParser::endFieldInstruction()
{
    // HYPERLINK "target" or HYPERLINK \l "bookmark"; other fields keep their result only.
    static const QRegularExpression link(
        QStringLiteral(R"re(^\s*HYPERLINK\s+(\\l\s+)?(?:"([^"]*)"|(\S+)))re"));
    const QRegularExpressionMatch m = link.match(QString::fromLatin1(fieldInst_));
    fieldInst_.clear();
    if (!m.hasMatch() || stack_.size() < 2)
        return;
    QString target = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
    if (target.isEmpty())
        return;
    if (!m.captured(1).isEmpty())
        target.prepend(u'#');
    int index = linkIndex_.value(target, -1);
    if (index < 0) {
        if (links_.size() >= kMaxLinks)
            return;
        index = int(links_.size());
        links_.append(target);
        linkIndex_.insert(target, index);
    }
    stack_[stack_.size() - 2].ch.link = index;  // the field's result takes the link
}

void RtfParser::insertPicture()
{
    Picture pict = std::move(pict_);
    pict_ = {};
    QByteArray data = pict.binary.isEmpty() ? std::move(pict.data) : pict.binary.toByteArray();
    const char *kind = nullptr;
    const char *format = nullptr;
    if (pict.kind == Picture::Png) {
        kind = "pngblip";
        format = "PNG";
    } else if (pict.kind == Picture::Jpeg) {
        kind = "jpegblip";
        format = "JPEG";
    } else if (pict.kind == Picture::Dib) {
        data = bmpFromDib(data);
        format = "BMP";
    }
    // Only the header is read here: the document decodes a picture when it is first
    // drawn, so reading stays quick and pictures never shown cost only their bytes.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    const QSize size = format ? reader.size() : QSize();
    if (!size.isValid() || size.isEmpty()) {
        ++dropped_;  // a picture Qt cannot draw
        return;
    }
    const QString name = rtfformat::imageScheme() + u':' + QString::number(++pictures_);
    doc_->addResource(QTextDocument::ImageResource, QUrl(name), data);
    if (kind) {
        doc_->addResource(QTextDocument::UserResource, rtfformat::sourceUrl(name), data);
        doc_->addResource(QTextDocument::UserResource, rtfformat::kindUrl(name), QByteArray(kind));
    }
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(pict.goalWidth > 0 ? px(pict.goalWidth) * pict.scaleX / 100
                                  : size.width() * pict.scaleX / 100.0);
    f.setHeight(pict.goalHeight > 0 ? px(pict.goalHeight) * pict.scaleY / 100
                                    : size.height() * pict.scaleY / 100.0);
    placeCursor();
    flushRun();
    cursor_.insertImage(f);
}

void RtfParser::commitFont()
{
    const QString name = rtfcodepage::decode(ansiCpg_, tableName_).trimmed();
    if (tableFont_ >= 0 && !name.isEmpty()
        && (fonts_.size() < kMaxFonts || fonts_.contains(tableFont_)))
        fonts_.insert(tableFont_, {name, rtfcodepage::fromCharset(tableCharset_, ansiCpg_)});
    tableName_.clear();
    tableCharset_ = -1;
}

void RtfParser::commitColor()
{
    if (int(colors_.size()) < kMaxColors)
        colors_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                              ? QColor()
                              : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    red_ = green_ = blue_ = -1;
}

}  // namespace

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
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
    RtfParser parser(data, doc, progress);
    const bool finished = parser.run();
    if (cancelled)
        *cancelled = !finished;
    doc->setProperty(rtfformat::kDroppedProperty,
                     doc->property(rtfformat::kDroppedProperty).toInt() + parser.dropped());
    return true;
}
