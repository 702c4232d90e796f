#include "notes/core/rtfparser.h"

#include <QRegularExpression>

#include <algorithm>

namespace rtfread {

void RtfParser::footnoteWord(Op op)
{
    CharState &c = st().ch;
    if (op == Op::FootnoteMark) {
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
    } else if (op == Op::Footnote) {
        unnumbered_ = footnotes_ == 0;
        c.footnote = std::max(footnotes_, 1);  // a footnote without its mark still gets one
    }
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

}  // namespace rtfread
