#pragma once
// What the RTF reader carries from word to word: the character and paragraph formats
// of each group, the table row being defined and the picture being read, and the
// bounds that keep a hostile document from making the reader hold more.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTextOption>

#include <vector>

namespace rtfread {

enum class Dest {
    Text,
    Skip,
    Upr,
    FontTable,
    ColorTable,
    FieldInst,
    Picture,
    ListText,
    Dropped,
    ListTable,      // the list table and one list's definition in it
    ListLevel,      // one level of a list's definition
    LevelText,      // a level's mark: its length, then text with the numbers' places
    ListOverrides,  // the list override table, which names the lists \ls uses
    Shape,          // a shape's instructions: only its picture is read
    ShapeName,      // the name of a shape property
    ShapeValue,     // the value of the shape's picture property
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
    bool rightToLeft = false;
    bool pageBefore = false;  // the paragraph begins a new page
    std::vector<TabStop> tabs;
    bool operator==(const ParaState &) const = default;
};

struct GroupState {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
};

// One cell of a row definition: what \cellx closes.
struct CellDef {
    int right = 0;    // the right edge in twips
    char merge = 0;   // 'f' first of a horizontal merge, 'm' merged, 'F'/'M' vertical
    int borders = 0;  // the sides with a line: 1 top, 2 left, 4 bottom, 8 right
    int shade = 0;    // the colour table index of the background, 0 none
};

// One row definition of a table (\trowd ... \cellx).
struct RowDef {
    std::vector<CellDef> cells;
};

// One level of a list in the list table: its number format (\levelnfc: 0 decimal,
// 1 and 2 upper and lower Roman, 3 and 4 upper and lower letters, 23 bullet, 255 none),
// its first number and its mark as \leveltext gives it.
struct ListLevelDef {
    int nfc = 0;
    int start = 1;
    QString text;
};

struct ListDef {
    ListLevelDef levels[9];
    int count = 0;
};

struct FontEntry {
    QString name;
    int codePage = 1252;
};

struct Picture {
    enum Kind { None, Png, Jpeg, Dib, Other } kind = None;
    QByteArray data;  // the bytes of the hex digits read so far
    int high = -1;    // a digit waiting for its partner
    QByteArrayView binary;
    int width = 0, height = 0, goalWidth = 0, goalHeight = 0, scaleX = 100, scaleY = 100;
};

// Hex digits to bytes appended to out, skipping anything else (line ends, spaces)
// between them. A picture's digits come a line at a time: high carries a digit left
// over from one line to the next (-1 when none is).
void appendHex(QByteArrayView hex, QByteArray &out, int &high);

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
constexpr qsizetype kMaxShapeName = 64;

// Deeper groups than this share their parent's state: real documents never come
// near it, and a hostile one cannot make the state stack grow without end.
constexpr int kMaxDepth = 1024;

// Twips (1/1440 inch) to the document's pixels (1/96 inch).
inline double px(int twips)
{
    return twips / 15.0;
}

}  // namespace rtfread
