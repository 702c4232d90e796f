/*
 * Records paragraph words in the group's ParaState and, when a paragraph ends, turns that state
 * into the format of the block the cursor is in, adding the block to a list where \ls asks for
 * one. paragraph() is the \par path: the pending text goes into the current block before that
 * block is formatted, and only then is the next block opened. applyParagraph() leaves the block
 * format as it is when the state, list and page break equal those it applied last.
 */
#include "notes/core/rtfparser.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>

#include <algorithm>

namespace rtfread {

void RtfParser::paragraphWord(Op op, const RtfToken &t)
{
    const int p = t.param;
    // Twip values are clamped to ±100000 so that a huge parameter cannot give an absurd margin.
    const int twips = std::clamp(p, -100000, 100000);
    ParaState &para = st().para;
    switch (op) {
    // \pard resets every paragraph property, the tab stops and list included.
    case Op::Pard: para = ParaState{}; break;
    case Op::AlignLeft: para.align = Qt::AlignLeft; break;
    case Op::AlignRight: para.align = Qt::AlignRight; break;
    case Op::AlignCenter: para.align = Qt::AlignHCenter; break;
    case Op::AlignJustify: para.align = Qt::AlignJustify; break;
    case Op::RightToLeft: para.rightToLeft = true; break;
    case Op::LeftToRight: para.rightToLeft = false; break;
    case Op::PageBefore: para.pageBefore = !t.hasParam || p != 0; break;
    case Op::LeftIndent: para.left = twips; break;
    case Op::RightIndent: para.right = twips; break;
    case Op::FirstIndent: para.first = twips; break;
    case Op::SpaceBefore: para.before = std::max(twips, 0); break;
    case Op::SpaceAfter: para.after = std::max(twips, 0); break;
    case Op::LineSpacing: para.lineSpacing = twips; break;
    case Op::LineMultiple: para.lineMultiple = !t.hasParam || p != 0; break;
    // A tab kind word applies only to the \tx that follows it; after each stop the kind returns to
    // left.
    case Op::TabRight: nextTab_ = QTextOption::RightTab; break;
    case Op::TabCenter: nextTab_ = QTextOption::CenterTab; break;
    case Op::TabDecimal: nextTab_ = QTextOption::DelimiterTab; break;
    case Op::TabPos:
        // Stops past kMaxTabs are ignored, but the kind still resets.
        if (int(para.tabs.size()) < kMaxTabs)
            para.tabs.push_back({std::max(twips, 0), nextTab_});
        nextTab_ = QTextOption::LeftTab;
        break;
    // Any \ls gives 1..2^20, so 0 stays free to mean no list; the level is held to 0..8.
    case Op::ListOverride: para.list = std::clamp(p, 1, 1 << 20); break;
    case Op::ListLevel: para.level = std::clamp(p, 0, 8); break;
    default: break;
    }
}

void RtfParser::paragraph()
{
    // Text written after this call must not land in the paragraph just ended, so the block is
    // formatted before insertBlock() opens the next one.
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
    // The list is the \ls number when one is given, -1 when only a \listtext group was seen
    // (listFor() then builds the list from the marker text), and 0 for no list.
    int list = p.list != 0 ? p.list : (listSeen_ ? -1 : 0);
    if (const ListLevelDef *level = list > 0 ? listLevel(list, p.level) : nullptr;
        level && level->nfc == 255)
        list = 0;  // a level without a number or bullet, as headings have: no list
    // A \page only sets pageNext_, which is used up here by the next paragraph formatted.
    const bool pageBefore = p.pageBefore || pageNext_;
    pageNext_ = false;
    // listSeen_ is cleared for every paragraph, even one whose format is left unchanged.
    const bool same = applied_ && *applied_ == p && appliedList_ == list
        && appliedPage_ == pageBefore;
    listSeen_ = false;
    if (same)
        return;
    // A fresh format, so each paragraph's look is built wholly from its own state.
    QTextBlockFormat f;
    f.setAlignment(p.align);
    if (p.rightToLeft) {
        f.setLayoutDirection(Qt::RightToLeft);
        // Left and right are the page's sides, not the ends of the line's reading order.
        if (p.align == Qt::AlignLeft || p.align == Qt::AlignRight)
            f.setAlignment(p.align | Qt::AlignAbsolute);
    }
    if (pageBefore)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A list paragraph takes its indent from the list, so the left margin and the first-line
    // indent are left out.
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
    // With \slmult1 the spacing is in 240ths of a line: \sl360\slmult1 gives 150%. Positive
    // without it means at least that height, and negative means exactly that height.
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
    // listFor() returns null once kMaxLists lists exist; the paragraph then stays a plain block.
    if (list != 0)
        if (QTextList *l = listFor(list, p.level))
            l->add(cursor_.block());
    // Remembered for the sameness check of the next paragraph.
    applied_ = p;
    appliedList_ = list;
    appliedPage_ = pageBefore;
}

}  // namespace rtfread
