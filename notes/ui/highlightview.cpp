/*
 * Keeps view marks for highlighted fragments whose drawn colour differs from their own, and hands
 * the whole list to the editor each time. follow() ties it to the editor's present document and
 * asks for a whole look. changed() widens a pending stretch and schedules one refresh() per burst
 * of edits. refresh() rescans only that stretch's paragraphs, and marks outside it stay, since
 * their cursors move with the text.
 */
#include "notes/ui/highlightview.h"

#include "notes/ui/viewmarks.h"

#include <QEvent>
#include <QTextBlock>
#include <QTimer>

#include <cmath>

HighlightView::HighlightView(QTextEdit *editor, const QColor &page)
    : QObject(editor), editor_(editor), page_(page)
{
    // The editor says nothing when it is given a new document: its first painting does.
    editor->viewport()->installEventFilter(this);
    follow();
    refresh();
}

QColor HighlightView::shown(const QColor &highlight, const QColor &page)
{
    // Distance in RGB space. A highlight of 255,255,100 on a page of 255,255,160 lies exactly 60
    // apart and is drawn as it is; yellow on yellow lies 0 apart.
    const double distance = std::hypot(highlight.red() - page.red(),
                                       highlight.green() - page.green(),
                                       highlight.blue() - page.blue());
    if (distance >= 60)
        return highlight;
    // Darker by lightness, keeping the hue: a yellow highlight turns amber.
    return highlight.lightness() > 96 ? highlight.darker(150) : highlight.lighter(160);
}

bool HighlightView::eventFilter(QObject *watched, QEvent *event)
{
    // Painting goes on either way; only a document other than the followed one starts a whole
    // look.
    if (event->type() == QEvent::Paint && editor_->document() != doc_) {
        follow();
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

void HighlightView::follow()
{
    disconnect(changes_);
    doc_ = editor_->document();
    marks_.clear();
    from_ = 0;
    // The pending stretch is the whole document, so the refresh that follows looks at every
    // paragraph.
    to_ = doc_->characterCount();
    changes_ = connect(doc_, &QTextDocument::contentsChange, this, &HighlightView::changed);
}

void HighlightView::changed(int from, int removed, int added)
{
    // Edits come in bursts: one look at the stretch they changed after each burst.
    if (from_ < 0)
        QTimer::singleShot(0, this, [this] { refresh(); });
    // With no stretch pending, the timer above is this burst's one refresh, and the stretch starts
    // as this edit's inserted text.
    if (from_ < 0) {
        from_ = from;
        to_ = from + added;
        return;
    }
    // An edit starting before the pending end shifts that end by its net length, never below the
    // edit's start. Pending 10..20, then an edit at 5 removing 0 and adding 3: the end becomes 23
    // and the start 5, so the stretch is 5..23.
    if (to_ > from)
        to_ = std::max(from, to_ + added - removed);
    from_ = std::min(from_, from);
    to_ = std::max(to_, from + added);
}

void HighlightView::refresh()
{
    if (from_ < 0 || !doc_ || doc_ != editor_->document())
        return;
    QTextDocument *doc = doc_;
    const QTextBlock first = doc->findBlock(std::max(0, from_));
    QTextBlock last = doc->findBlock(std::min(to_, doc->characterCount() - 1));
    if (!last.isValid())
        last = doc->lastBlock();
    from_ = to_ = -1;
    // The marks of the paragraphs looked at go, and come again where still wanted.
    const int start = first.position(), end = last.position() + last.length();
    marks_.removeIf([&](const QTextEdit::ExtraSelection &m) {
        // A mark whose text was deleted has lost its selection, and it goes too.
        return !m.cursor.hasSelection()
            || (m.cursor.selectionEnd() > start && m.cursor.selectionStart() < end);
    });
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            if (!c.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            const QColor bg = c.background().color();
            if (c.background().style() == Qt::NoBrush || bg.alpha() == 0)
                continue;
            const QColor drawn = shown(bg, page_);
            // A highlight far enough from the page needs no mark.
            if (drawn == bg)
                continue;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(doc);
            mark.cursor.setPosition(f.position());
            mark.cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            mark.format.setBackground(drawn);
            marks_.append(mark);
        }
        if (b == last)
            break;
    }
    setViewMarks(editor_, MarkKind::Highlight, marks_);
}
