/*
 * Turns RTF character words into the current group's CharState, and turns a finished run's
 * CharState into a QTextCharFormat. Font and colour table entries arrive word by word into pending
 * fields (tableFont_, tableCharset_, red_, green_, blue_) and are committed when their entry ends,
 * so format() can later look fonts and colours up by number. format() keeps up to 64 state and
 * format pairs, so runs with the same state share one format.
 */
#include "notes/core/rtfcodepage.h"
#include "notes/core/rtfformat.h"
#include "notes/core/rtfparser.h"

#include <algorithm>

namespace rtfread {

void RtfParser::characterWord(const WordInfo &info, const RtfToken &t)
{
    const int p = t.param;
    // A word with no number, or a nonzero one, turns a toggle on: \b gives on, \b0 gives off.
    const bool on = !t.hasParam || p != 0;
    CharState &c = st().ch;
    switch (info.op) {
    case Op::Plain: {
        // \plain resets to CharState defaults; the copy is taken first so that the link and
        // footnote survive.
        const CharState keep = c;
        c = CharState{};
        c.link = keep.link;  // links and footnotes are not character formats
        c.footnote = keep.footnote;
        break;
    }
    case Op::Bold: c.bold = on; break;
    case Op::Italic: c.italic = on; break;
    // The underline kind comes from the word's info.ch and indexes kUnderlines in format(); 0
    // means none.
    case Op::Underline: c.underline = on ? info.ch : 0; break;
    case Op::UnderlineOff: c.underline = 0; break;
    // Strike 1 is single and 2 is double, as caps 1 is all capitals and 2 is small capitals;
    // format() reads these numbers.
    case Op::Strike: c.strike = on ? 1 : 0; break;
    case Op::DoubleStrike: c.strike = on ? 2 : 0; break;
    case Op::Hidden: c.hidden = on; break;
    case Op::Caps: c.caps = on ? 1 : 0; break;
    case Op::SmallCaps: c.caps = on ? 2 : 0; break;
    case Op::Font: c.font = p; break;
    // The size is in half-points, so \fs20 gives 10 pt; it is clamped to 2..3276, and \fs with no
    // number gives 24, which is 12 pt.
    case Op::FontSize: c.halfPoints = t.hasParam ? std::clamp(p, 2, 3276) : 24; break;
    case Op::Color: c.color = p; break;
    case Op::Highlight: c.highlight = p; break;
    case Op::Super: c.vertical = 1; break;
    case Op::Sub: c.vertical = -1; break;
    case Op::NoSuperSub: c.vertical = 0; break;
    case Op::Up: c.vertical = (t.hasParam && p == 0) ? 0 : 1; break;
    case Op::Down: c.vertical = (t.hasParam && p == 0) ? 0 : -1; break;
    default: break;
    }
}

// A word inside the font table or the colour table.
void RtfParser::tableEntryWord(Op op, int p)
{
    // In the font table only \f and \fcharset matter; any other word there is ignored.
    if (st().dest == Dest::FontTable) {
        if (op == Op::Font)
            tableFont_ = p;
        else if (op == Op::Charset)
            tableCharset_ = p;
        return;
    }
    // Colour channels are clamped, so \red300 becomes 255.
    const int v = std::clamp(p, 0, 255);
    if (op == Op::Red)
        red_ = v;
    else if (op == Op::Green)
        green_ = v;
    else if (op == Op::Blue)
        blue_ = v;
}

void RtfParser::commitFont()
{
    // The name bytes were gathered raw, so they are decoded with the document's code page.
    const QString name = rtfcodepage::decode(ansiCpg_, tableName_).trimmed();
    // An entry with no number or no name is dropped; once kMaxFonts numbers are held, only those
    // already known can be redefined. A charset of -1 (none given) falls to fromCharset's default,
    // the document's page.
    if (tableFont_ >= 0 && !name.isEmpty()
        && (fonts_.size() < kMaxFonts || fonts_.contains(tableFont_)))
        fonts_.insert(tableFont_, {name, rtfcodepage::fromCharset(tableCharset_, ansiCpg_)});
    tableName_.clear();
    tableCharset_ = -1;
}

void RtfParser::commitColor()
{
    // Each ';' adds one entry, so a colour's index is its position. An entry with no channel word
    // becomes an invalid QColor; a missing channel beside given ones counts as 0, so "\red255;"
    // gives (255, 0, 0).
    if (int(colors_.size()) < kMaxColors)
        colors_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                              ? QColor()
                              : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    // -1 marks a channel not yet given for the next entry.
    red_ = green_ = blue_ = -1;
}

QColor RtfParser::color(int index) const
{
    // Index 0 and any index past the table give an invalid colour, which format() treats as no
    // colour set.
    return index > 0 && index < int(colors_.size()) ? colors_[size_t(index)] : QColor();
}

const QTextCharFormat &RtfParser::format()
{
    // The cache is searched by the whole CharState; at 64 entries it is emptied at once rather
    // than trimmed.
    for (const auto &[state, format] : formats_)
        if (state == runState_)
            return format;
    if (formats_.size() >= 64)
        formats_.clear();
    const CharState &c = runState_;
    QTextCharFormat f;
    // A run with no \f of its own takes the \deff font.
    const auto font = fonts_.constFind(c.font >= 0 ? c.font : defFont_);
    if (font != fonts_.cend() && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline > 0) {
        // Kinds above 1 also record the RTF word, since Qt's style only approximates them and the
        // writer needs the exact kind.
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
    // A footnote mark is raised even when vertical is 0.
    if (c.vertical != 0 || c.mark != 0)
        f.setVerticalAlignment(c.vertical < 0 ? QTextCharFormat::AlignSubScript
                                              : QTextCharFormat::AlignSuperScript);
    // The link index is checked against links_; -1 means no link.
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
    // Hidden text keeps its real size in HiddenSize, while the drawn text shrinks to 1 pt and
    // turns transparent.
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

}  // namespace rtfread
