#pragma once
// The RTF reader's parser: it takes tokens one at a time, keeps a state per group and
// builds the document through one cursor. Its member functions live in the files of
// what they read: rtfparser.cpp drives the tokens and the text, rtfcharacter.cpp the
// character formats with the font and colour tables, rtfparagraph.cpp paragraphs and
// lists, rtftable.cpp tables, rtffootnote.cpp fields and footnotes, rtfpicture.cpp
// pictures.
#include "notes/core/rtfreader.h"
#include "notes/core/rtfstate.h"
#include "notes/core/rtftokenizer.h"
#include "notes/core/rtfwords.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextList>

#include <optional>
#include <utility>
#include <vector>

class QTextDocument;
class QTextTable;

namespace rtfread {

class RtfParser {
public:
    RtfParser(QByteArrayView data, QTextDocument *doc, const RtfProgress &progress);

    bool run();  // false when the progress callback cancelled it
    int dropped() const { return dropped_; }

private:
    GroupState &st() { return stack_.back(); }

    // Tokens, destinations and text (rtfparser.cpp).
    void openGroup();
    bool closeGroup();  // false once the outermost group has closed
    void endDestination(Dest dest, Dest outer);
    void word(const RtfToken &t);
    bool documentWord(Op op, int param);
    void textWord(const WordInfo &info, const RtfToken &t);
    void destinationText(QByteArrayView bytes);
    void symbol(char c);
    void text(QByteArrayView bytes);
    void hexByte(unsigned char b);
    void appendChar(QChar c);
    static QChar textChar(QChar c);
    void appendAscii(QByteArrayView bytes);
    bool textWanted();
    void flushBytes();
    void flushRun();
    int codePageOf(int font) const;

    // Character formats, fonts and colours (rtfcharacter.cpp).
    void characterWord(const WordInfo &info, const RtfToken &t);
    void tableEntryWord(Op op, int param);
    void commitFont();
    void commitColor();
    const QTextCharFormat &format();
    QColor color(int index) const;

    // Paragraphs and lists (rtfparagraph.cpp).
    void paragraphWord(Op op, const RtfToken &t);
    void paragraph();
    void applyParagraph();

    // Lists and their table (rtflist.cpp).
    void listTableWord(const WordInfo &info, const RtfToken &t);
    const ListLevelDef *listLevel(int key, int level) const;
    QTextList *listFor(int key, int level);

    // Tables (rtftable.cpp).
    void tableWord(const WordInfo &info, int param);
    void addColumnEdges();
    void mapRowCells();
    int columnOf(int cell) const;
    void formatRowCells();
    void placeCursor();
    void openRow();
    void endCell();
    void endRow();
    void leaveTable();

    // Fields and footnotes (rtffootnote.cpp).
    void footnoteWord(Op op);
    void endFieldInstruction();

    // Pictures and the shapes that hold them (rtfpicture.cpp).
    void pictureWord(Op op, int param);
    void shapeWord(Op op);
    void insertPicture();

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
    bool pageNext_ = false;  // a page break ended the last paragraph
    bool appliedPage_ = false;
    QTextOption::TabType nextTab_ = QTextOption::LeftTab;
    // Lists: the marker text of the paragraph being read, and the lists made so far.
    QString listText_;
    bool listSeen_ = false, listSymbol_ = false;
    // A list whose last paragraph leaves it is deleted by the document: hence QPointer.
    QHash<int, QPointer<QTextList>> lists_;
    // The list table: lists by \listid, and which list each \ls names.
    QHash<int, ListDef> listDefs_;
    QHash<int, int> listOverrides_;
    ListDef listDef_;
    ListLevelDef levelDef_;
    int overrideId_ = 0;
    // Tables: the row definition being read and the table being filled.
    RowDef rowDef_;
    CellDef nextCell_;
    int borderSide_ = 0;  // the side the last \clbrdr named
    QTextTable *table_ = nullptr;
    int row_ = 0, cell_ = 0;
    bool rowOpen_ = false, cellPending_ = false;
    // The table's column edges in twips, from every row so far; and where each cell
    // of the open row begins and how many columns it spans.
    std::vector<int> edges_;
    std::vector<int> rowColumn_, rowSpan_;
    std::vector<CellDef> rowCells_;
    std::vector<int> vmergeStart_;
    // Fields, pictures and footnotes.
    QByteArray fieldInst_;
    QStringList links_;
    QHash<QString, int> linkIndex_;
    Picture pict_;
    int pictures_ = 0;
    QByteArray shapeName_;          // the name of the shape property being read
    bool shapeHasPicture_ = false;  // the shape being read gave its picture
    int footnotes_ = 0;
    int marks_ = 0;
    // A footnote met before any mark takes number 1 once it holds text; an empty one is
    // not written back, so it must not push the marks after it up by one.
    bool unnumbered_ = false;
};

}  // namespace rtfread
