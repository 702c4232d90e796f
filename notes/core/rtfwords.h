#pragma once
// The control words the RTF reader knows: what each one does and which part of the
// reader takes it.
#include <QTextCharFormat>

#include <array>
#include <cstddef>
#include <string_view>

namespace rtfread {

enum class Op {
    // The document and its destinations.
    FontTable,
    ColorTable,
    Skip,
    Dropped,
    Upr,
    Ud,
    Keep,
    FieldInst,
    Pict,
    ListText,
    ListTable,
    ListOverrideTable,
    ShapeInst,
    ShapeProp,
    ShapeName,
    ShapeValue,
    ShapeResult,
    Bin,
    Uc,
    AnsiCpg,
    Mac,
    Pc,
    Pca,
    DefFont,
    // Entries of the font and colour tables.
    Charset,
    Red,
    Green,
    Blue,
    // Text.
    Par,
    Page,
    Line,
    Tab,
    Char,
    Unicode,
    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineOff,
    Strike,
    DoubleStrike,
    Hidden,
    Caps,
    SmallCaps,
    Font,
    FontSize,
    Color,
    Highlight,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Down,
    // Paragraphs and lists.
    Pard,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    RightToLeft,
    LeftToRight,
    PageBefore,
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
    // The list table's definitions.
    List,
    ListId,
    LevelDef,
    LevelText,
    LevelNfc,
    LevelStart,
    // Tables.
    InTable,
    RowDefaults,
    CellX,
    MergeFirst,
    Merged,
    VMergeFirst,
    VMerged,
    CellBorder,
    BorderNone,
    CellShade,
    Cell,
    Row,
    NestCell,
    NestRow,
    // Footnotes.
    FootnoteMark,
    Footnote,
    // Pictures.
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
};

// The part of the reader a word belongs to, once the destination has had its say.
enum class Area { Document, Text, Character, Paragraph, Table, Footnote, Picture };

struct WordInfo {
    Op op = Op::Skip;
    Area area = Area::Document;
    char16_t ch = 0;  // the character of Op::Char, the underline kind of Op::Underline
};

// The underline kinds: the RTF word and the nearest line Qt draws.
struct UnderlineKind {
    const char *word;
    QTextCharFormat::UnderlineStyle style;
};
inline constexpr UnderlineKind kUnderlines[] = {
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
        WordInfo info;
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

const WordTable &words();

}  // namespace rtfread
