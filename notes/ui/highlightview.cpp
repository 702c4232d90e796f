#include "notes/ui/highlightview.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

HighlightView::HighlightView(QTextEdit *editor, const QColor &page)
    : QObject(editor), editor_(editor), page_(page)
{
    // Edits come in bursts: one look at the document after each burst is enough.
    connect(editor->document(), &QTextDocument::contentsChanged, this, [this] {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            refresh();
        });
    });
    refresh();
}

QColor HighlightView::shown(const QColor &highlight, const QColor &page)
{
    const double distance = std::hypot(highlight.red() - page.red(),
                                       highlight.green() - page.green(),
                                       highlight.blue() - page.blue());
    if (distance >= 60)
        return highlight;
    // Darker by lightness, keeping the hue: a yellow highlight turns amber.
    return highlight.lightness() > 96 ? highlight.darker(150) : highlight.lighter(160);
}

void HighlightView::refresh()
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextDocument *doc = editor_->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            if (!c.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            const QColor bg = c.background().color();
            if (c.background().style() == Qt::NoBrush || bg.alpha() == 0)
                continue;
            const QColor drawn = shown(bg, page_);
            if (drawn == bg)
                continue;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(editor_->document());
            mark.cursor.setPosition(f.position());
            mark.cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            mark.format.setBackground(drawn);
            marks.append(mark);
        }
    }
    editor_->setExtraSelections(marks);
}
