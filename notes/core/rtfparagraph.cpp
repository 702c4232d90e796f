#include "notes/core/rtfparser.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>

#include <algorithm>

namespace rtfread {

namespace {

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

}  // namespace

void RtfParser::paragraphWord(Op op, const RtfToken &t)
{
    const int p = t.param;
    const int twips = std::clamp(p, -100000, 100000);
    ParaState &para = st().para;
    switch (op) {
    case Op::Pard: para = ParaState{}; break;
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
    case Op::LineMultiple: para.lineMultiple = !t.hasParam || p != 0; break;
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
    default: break;
    }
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

}  // namespace rtfread
