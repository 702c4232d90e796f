#include "notes/core/rtfparser.h"

#include "notes/core/rtfcodepage.h"
#include "platform/core/cp1252.h"

#include <QTextDocument>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rtfread {

namespace {

// The first byte from i on outside printable ASCII, or the end; sixteen bytes a step
// where the processor allows.
qsizetype plainEnd(QByteArrayView bytes, qsizetype i)
{
    const qsizetype n = bytes.size();
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20);
    // The mask has one bit per byte below the space; its lowest set bit is the first such byte, so
    // a mask of 0b100 gives i + 2.
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.data() + i));
        // Compared as signed bytes, those from 0x80 on are below the space too.
        if (const int mask = _mm_movemask_epi8(_mm_cmplt_epi8(v, space)))
            return i + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    // The bytes left over, or all of them where SSE2 is absent, are checked one at a time.
    for (; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x20 || b >= 0x80)
            break;
    }
    return i;
}

}  // namespace

RtfParser::RtfParser(QByteArrayView data, QTextDocument *doc, const RtfProgress &progress)
    : tokens_(data), cursor_(doc), doc_(doc), progress_(progress), total_(data.size())
{
    // Text read is added after what the document already holds.
    cursor_.movePosition(QTextCursor::End);
}

bool RtfParser::run()
{
    cursor_.beginEditBlock();
    bool finished = true;
    for (unsigned count = 1;; ++count) {
        // Progress is asked every 16384 tokens; a false answer stops the read, and run() returns
        // false with the text read so far left in place.
        if ((count & 0x3FFF) == 0 && progress_ && !progress_(tokens_.position(), total_)) {
            finished = false;
            break;
        }
        const RtfToken t = tokens_.next();
        // Escaped bytes are decoded before any token other than more text or hex, so they are read
        // in the font of the state they were written in.
        if (t.kind != RtfToken::Hex && t.kind != RtfToken::Text && !bytes_.isEmpty())
            flushBytes();
        if (t.kind == RtfToken::End)
            break;
        // \* applies only to the word right after it; any other token clears it.
        const bool wasStarred = starred_;
        starred_ = false;
        if (t.kind == RtfToken::GroupOpen) {
            openGroup();
        } else if (t.kind == RtfToken::GroupClose) {
            // closeGroup() returns false when the outermost group closes, and anything after it is
            // ignored.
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
    // A stream that ends without its last brace still has its open text and paragraph written.
    if (!stack_.empty()) {
        flushRun();
        applyParagraph();
    }
    cursor_.endEditBlock();
    return finished;
}

void RtfParser::openGroup()
{
    // A brace ends any pending fallback skip.
    skip_ = 0;
    if (stack_.empty()) {
        stack_.push_back({});
        return;
    }
    // Groups past kMaxDepth are not pushed; overflow_ counts them so their closing braces pop
    // nothing, and their words change the deepest pushed group.
    if (int(stack_.size()) >= kMaxDepth) {
        ++overflow_;
        return;
    }
    // A new group starts as a copy of the one enclosing it.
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
    // A destination ends only when the group that opened it closes, the one whose dest differs
    // from its enclosing group's; inner groups of the same destination end nothing.
    const Dest outer = stack_.size() > 1 ? stack_[stack_.size() - 2].dest : Dest::Text;
    if (dest == Dest::FontTable)
        commitFont();  // each entry's group: some writers leave out the ';' of the last one
    else if (dest != outer)
        endDestination(dest, outer);
    if (stack_.size() == 1) {
        flushRun();
        applyParagraph();  // the last paragraph has no \par of its own
    }
    stack_.pop_back();
    return !stack_.empty();
}

// What a destination gives once its outermost group closes.
void RtfParser::endDestination(Dest dest, Dest outer)
{
    switch (dest) {
    case Dest::FieldInst: endFieldInstruction(); break;
    case Dest::Picture:
        insertPicture();
        // A picture inside a shape's value marks the shape as shown, so the Shape case does not
        // count it as dropped.
        shapeHasPicture_ = shapeHasPicture_ || outer == Dest::ShapeValue;
        break;
    case Dest::Shape:
        if (!shapeHasPicture_)
            ++dropped_;  // a text box, a drawing: nothing a note shows
        break;
    case Dest::ListText: listSeen_ = true; break;
    case Dest::ListLevel:
        // At most nine levels are kept for one list; further ones are ignored.
        if (outer == Dest::ListTable && listDef_.count < 9)
            listDef_.levels[listDef_.count++] = levelDef_;
        break;
    default: break;
    }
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
        if (op != Op::FieldInst && op != Op::ListText && op != Op::Footnote && op != Op::Pict
            && op != Op::ShapeInst && op != Op::ListTable && op != Op::ListOverrideTable) {
            st().dest = Dest::Skip;
            return;
        }
    }
    if (!known)
        return;
    const Op op = info->op;
    // \bin takes its bytes out of the stream so they are never read as tokens, even where they are
    // skipped; only a picture keeps them.
    if (op == Op::Bin) {
        const QByteArrayView bytes = tokens_.takeBytes(t.param);
        if (st().dest == Dest::Picture)
            pict_.binary = bytes;
        return;
    }
    const Dest dest = st().dest;
    if (dest == Dest::Skip || dest == Dest::Upr)
        return;
    // While fallback characters are being skipped, a control word counts as one of them.
    if (skip_ > 0 && dest == Dest::Text) {
        --skip_;  // a control word stands in as one fallback character
        return;
    }
    // Words that open a destination or set the whole document are taken first, whatever the
    // destination.
    if (documentWord(op, t.param))
        return;
    switch (dest) {
    case Dest::FontTable:
    case Dest::ColorTable: tableEntryWord(op, t.param); return;
    case Dest::Picture: pictureWord(op, t.param); return;
    case Dest::ListText:
        // Named characters such as \bullet give the marker's text.
        if (op == Op::Char)
            listText_.append(QChar(info->ch));
        return;
    case Dest::ListTable:
    case Dest::ListLevel:
    case Dest::LevelText:
    case Dest::ListOverrides: listTableWord(*info, t); return;
    case Dest::FieldInst:
    case Dest::Shape:
    case Dest::ShapeName:
    case Dest::ShapeValue: return;
    default: break;
    }
    // In note text, the word is handled by the part it belongs to.
    switch (info->area) {
    case Area::Text: textWord(*info, t); break;
    case Area::Character: characterWord(*info, t); break;
    case Area::Paragraph: paragraphWord(op, t); break;
    case Area::Table: tableWord(*info, t.param); break;
    case Area::Footnote: footnoteWord(op); break;
    default: break;
    }
}

// The words that open a destination or set something of the whole document; true
// when op was one of them.
bool RtfParser::documentWord(Op op, int p)
{
    Dest &dest = st().dest;
    switch (op) {
    case Op::FontTable: dest = Dest::FontTable; return true;
    case Op::ColorTable: dest = Dest::ColorTable; return true;
    case Op::Skip: dest = Dest::Skip; return true;
    case Op::Dropped:
        dest = Dest::Skip;
        ++dropped_;
        return true;
    case Op::Upr: dest = Dest::Upr; return true;
    case Op::FieldInst:
        dest = Dest::FieldInst;
        fieldInst_.clear();
        return true;
    case Op::Pict:
        dest = Dest::Picture;
        pict_ = {};
        return true;
    case Op::ListText:
        dest = Dest::ListText;
        listText_.clear();
        listSymbol_ = false;
        return true;
    // An \ansicpg with no positive number gives Windows-1252.
    case Op::AnsiCpg: ansiCpg_ = p > 0 ? p : 1252; return true;
    case Op::Mac: ansiCpg_ = 10000; return true;
    case Op::Pc: ansiCpg_ = 437; return true;
    case Op::Pca: ansiCpg_ = 850; return true;
    case Op::DefFont: defFont_ = p; return true;
    case Op::Uc: st().uc = std::clamp(p, 0, 16); return true;
    case Op::ListTable: dest = Dest::ListTable; return true;
    case Op::ListOverrideTable: dest = Dest::ListOverrides; return true;
    case Op::ShapeInst:
    case Op::ShapeProp:
    case Op::ShapeName:
    case Op::ShapeValue:
    case Op::ShapeResult: shapeWord(op); return true;
    default: return false;
    }
}

void RtfParser::textWord(const WordInfo &info, const RtfToken &t)
{
    switch (info.op) {
    case Op::Par:
        // Inside a footnote a paragraph end becomes a line break, so the footnote stays one run
        // beside its mark.
        if (st().ch.footnote > 0)
            appendChar(QChar::LineSeparator);  // a footnote stays one run beside its mark
        else
            paragraph();
        break;
    case Op::Page:
        if (st().ch.footnote > 0) {
            appendChar(QChar::LineSeparator);
        } else {
            paragraph();
            // Set after the paragraph ends, so the break comes before the new paragraph rather
            // than the one just ended.
            pageNext_ = true;
        }
        break;
    case Op::Line: appendChar(QChar::LineSeparator); break;
    case Op::Tab: appendChar(u'\t'); break;
    case Op::Char: appendChar(QChar(info.ch)); break;
    case Op::Unicode: {
        const int p = t.param;
        const int unit = p < 0 ? p + 65536 : p;
        if ((unit >= 0x20 || unit == '\t') && unit <= 0xFFFF)  // control characters are noise
            appendChar(textChar(QChar(char16_t(unit))));
        // The next st().uc characters are the fallback for readers without Unicode, so they are
        // skipped.
        skip_ = st().uc;
        break;
    }
    default: break;
    }
}

void RtfParser::symbol(char c)
{
    // \* makes the next word's destination ignorable unless word() knows it.
    if (c == '*') {
        starred_ = true;
        return;
    }
    const Dest dest = st().dest;
    // Symbols give text only in note text, field instructions and list text.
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
        // A font name gathers up to ';', capped at 256 bytes.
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
        // A chunk is kept only when it fits whole within kMaxFieldInstruction.
        if (fieldInst_.size() + bytes.size() <= kMaxFieldInstruction)
            fieldInst_.append(bytes);
        break;
    // Hex digits become picture bytes, with pict_.high carrying a half byte across chunks.
    case Dest::Picture: appendHex(bytes, pict_.data, pict_.high); break;
    case Dest::LevelText:
        if (levelDef_.text.size() < kMaxListText)
            levelDef_.text.append(QLatin1StringView(bytes.data(), bytes.size()));
        break;
    case Dest::ShapeName:
        if (shapeName_.size() + bytes.size() <= kMaxShapeName)
            shapeName_.append(bytes);
        break;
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
        // Escaped bytes waiting in bytes_ come before this plain text, so they are decoded and
        // appended first.
        flushBytes();
        run_.append(QLatin1StringView(ascii.data(), ascii.size()));
    };
    qsizetype start = 0;
    // Printable ASCII stretches go into the run whole; a byte from 0x80 up waits in bytes_, a tab
    // is added, and any other control byte, such as a source line break, is dropped.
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
    // Escaped bytes in a font name or field instruction are part of its raw bytes.
    if (dest == Dest::FontTable || dest == Dest::FieldInst) {
        const char c = char(b);
        destinationText(QByteArrayView(&c, 1));
        return;
    }
    if (dest == Dest::ListText) {
        listSymbol_ = true;  // a bullet from a symbol font
        return;
    }
    if (dest == Dest::LevelText) {
        if (levelDef_.text.size() < kMaxListText)
            levelDef_.text.append(b < 0x80 ? QChar(b) : cp1252::toUnicode(b));
        return;
    }
    if (dest != Dest::Text)
        return;
    // An escaped byte counts as one fallback character.
    if (skip_ > 0) {
        --skip_;
        return;
    }
    if (textWanted())
        bytes_.append(char(b));
}

bool RtfParser::textWanted()
{
    // A change of character state ends the run gathered so far before the new state is taken.
    if (!(runState_ == st().ch))
        flushRun();
    runState_ = st().ch;
    placeCursor();
    return true;
}

QChar RtfParser::textChar(QChar c)
{
    // In a note the object mark stands for a picture: one in the text would be taken for a
    // picture that is not there and dropped on saving. It shows as the replacement mark.
    return c == QChar::ObjectReplacementCharacter ? QChar(QChar::ReplacementCharacter) : c;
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
    // The run's font decides the code page, through its charset, or the document's page when the
    // font is unknown.
    const int page = codePageOf(runState_.font);
    if (page == 1252) {
        // The common page, a character a byte, straight into the run.
        for (char b : std::as_const(bytes_))
            if (const QChar c = cp1252::toUnicode(static_cast<unsigned char>(b)); wanted(c))
                run_.append(c);
    } else {
        QString text = rtfcodepage::decode(page, bytes_);
        text.removeIf([&wanted](QChar c) { return !wanted(c); });
        for (QChar &c : text)
            c = textChar(c);
        run_.append(text);
    }
    bytes_.resize(0);  // keeps the buffer for the next escapes
}

int RtfParser::codePageOf(int font) const
{
    // A run with no font (-1) uses the \deff font.
    const auto it = fonts_.constFind(font >= 0 ? font : defFont_);
    return it != fonts_.cend() ? it->codePage : ansiCpg_;
}

void RtfParser::flushRun()
{
    flushBytes();
    if (run_.isEmpty())
        return;
    // A footnote without a mark before it, once it holds text, counts as footnote 1, so the next
    // \chftn numbers 2.
    if (unnumbered_ && runState_.footnote > 0) {
        footnotes_ = std::max(footnotes_, 1);
        unnumbered_ = false;
    }
    cursor_.insertText(run_, format());
    run_.resize(0);  // keeps the buffer for the next run
}

}  // namespace rtfread
