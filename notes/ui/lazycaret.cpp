#include "notes/ui/lazycaret.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

LazyCaret::LazyCaret(QTextEdit *editor) : QObject(editor), editor_(editor)
{
    // The editor's text control runs the blink on a timer of its own; it is the editor's
    // one child that is no widget.
    for (QObject *child : editor->children())
        if (child->inherits("QWidgetTextControl"))
            child->installEventFilter(this);
}

bool LazyCaret::caretLaidOut() const
{
    QTextBlock block = editor_->textCursor().block();
    return !block.isVisible() || block.layout()->lineCount() > 0;
}

bool LazyCaret::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer && !caretLaidOut())
        return true;  // the next blink looks again
    return QObject::eventFilter(watched, event);
}
