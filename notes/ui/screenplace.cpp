#include "notes/ui/screenplace.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {
// Where the line holding a position starts, in the document's own coordinates; lays the
// note out down to it.
qreal lineTop(const QTextCursor &at)
{
    const QTextBlock block = at.block();
    const QRectF rect = at.document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(at.positionInBlock());
    return rect.top() + (line.isValid() ? line.y() : 0);
}
}  // namespace

ScreenPlace::ScreenPlace(QTextEdit *editor)
    : editor_(editor), top_(editor->cursorForPosition(QPoint(0, 0)))
{
    above_ = editor->verticalScrollBar()->value() - int(lineTop(top_));
}

void ScreenPlace::restore() const
{
    QScrollBar *bar = editor_->verticalScrollBar();
    const int value = int(lineTop(top_)) + above_;
    if (value == bar->value())
        return;
    // The scroll bar learns the longer layout at the next turn of the event loop; it may
    // go that far already.
    bar->setMaximum(std::max(bar->maximum(), value));
    bar->setValue(value);
}
