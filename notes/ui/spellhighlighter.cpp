#include "notes/ui/spellhighlighter.h"

#include "notes/core/spellchecker.h"
#include "notes/core/spellwords.h"
#include "notes/ui/viewmarks.h"

#include <QEvent>
#include <QTimerEvent>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// Characters checked before and after the screen: several pages, so that one look serves
// paging through all of them.
constexpr int kMargin = 16000;

// The red wave, one format shared by every note's marks.
const QTextCharFormat &waveFormat()
{
    static const QTextCharFormat format = [] {
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        f.setUnderlineColor(Qt::red);
        return f;
    }();
    return format;
}
}  // namespace

SpellHighlighter::SpellHighlighter(QTextEdit *editor, SpellChecker &checker)
    : QObject(editor), editor_(editor), checker_(checker)
{
    // Scrolls, resizes and edits in a burst ask for one look at the screen after it.
    for (QScrollBar *bar : {editor->verticalScrollBar(), editor->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &SpellHighlighter::lookSoon);
    // The editor, not its document: opening a file gives the editor a new document.
    connect(editor, &QTextEdit::textChanged, this, &SpellHighlighter::follow);
    editor->viewport()->installEventFilter(this);
    follow();
}

void SpellHighlighter::takeWavesOff()
{
    waves_.clear();
    setViewMarks(editor_, MarkKind::Spelling, waves_);
}

void SpellHighlighter::follow()
{
    if (doc_ != editor_->document()) {
        disconnect(edits_);
        doc_ = editor_->document();
        edits_ = connect(doc_, &QTextDocument::contentsChange, this, &SpellHighlighter::edited);
        waves_.clear();
        first_ = 0;
        last_ = -1;  // the new text is checked by the look at the screen
        looked_ = -1;
        changedFrom_ = changedTo_ = -1;
    }
    lookSoon();
}

bool SpellHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        lookSoon();
    return QObject::eventFilter(watched, event);
}

void SpellHighlighter::edited(int from, int removed, int added)
{
    // The checked stretch moves with the text after the edit; the edited stretch is
    // looked at again after the burst of edits.
    if (first_ > from)
        first_ = std::max(from, first_ + added - removed);
    if (last_ >= from)
        last_ = std::max(from, last_ + added - removed);
    if (changedFrom_ < 0) {
        changedFrom_ = from;
        changedTo_ = from + added;
    } else {
        if (changedTo_ > from)
            changedTo_ = std::max(from, changedTo_ + added - removed);
        changedFrom_ = std::min(changedFrom_, from);
        changedTo_ = std::max(changedTo_, from + added);
    }
    lookSoon();
}

QList<QTextEdit::ExtraSelection> SpellHighlighter::check(int from, int to) const
{
    QList<QTextEdit::ExtraSelection> waves;
    for (QTextBlock b = doc_->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        // A long paragraph is checked only within the stretch.
        const QString text = b.text();
        const qsizetype start = std::max(0, from - b.position());
        const qsizetype end = std::min(text.size(), qsizetype(to) - b.position());
        for (const SpellWord &w : spellWords(text, start, std::max(start, end))) {
            if (checker_.isCorrect(QStringView(text).sliced(w.start, w.length)))
                continue;
            QTextEdit::ExtraSelection wave;
            wave.cursor = QTextCursor(b);
            wave.cursor.setPosition(b.position() + int(w.start));
            wave.cursor.setPosition(b.position() + int(w.start + w.length), QTextCursor::KeepAnchor);
            wave.format = waveFormat();
            waves.append(wave);
        }
    }
    return waves;
}

void SpellHighlighter::lookSoon()
{
    pending_.start(0, this);
}

void SpellHighlighter::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == pending_.timerId())
        checkVisible();
    else
        QObject::timerEvent(event);
}

void SpellHighlighter::checkVisible()
{
    pending_.stop();
    if (doc_ != editor_->document())
        follow();
    const QRect screen = editor_->viewport()->rect();
    const int top = editor_->cursorForPosition(screen.topLeft()).position();
    const int bottom = editor_->cursorForPosition(screen.bottomRight()).position();
    if (top < first_ || bottom > last_ || looked_ != checker_.generation()) {
        // A screen out of the stretch: the stretch round it, where not checked yet with
        // the same answers; new answers: all of it, afresh.
        const int first = std::max(0, top - kMargin), last = bottom + kMargin;
        const bool keep = looked_ == checker_.generation() && changedFrom_ < 0 && first <= last_
            && last >= first_;
        QList<QTextEdit::ExtraSelection> waves;
        if (keep) {
            QSet<int> kept;
            for (const QTextEdit::ExtraSelection &w : std::as_const(waves_))
                if (w.cursor.selectionStart() >= first && w.cursor.selectionEnd() <= last) {
                    waves.append(w);
                    kept.insert(w.cursor.selectionStart());
                }
            QList<QTextEdit::ExtraSelection> added;
            if (first < first_)
                added += check(first, first_);
            if (last > last_)
                added += check(last_, last);
            for (const QTextEdit::ExtraSelection &w : std::as_const(added))
                if (!kept.contains(w.cursor.selectionStart()))
                    waves.append(w);
        } else {
            waves = check(first, last);
        }
        waves_ = waves;
        looked_ = checker_.generation();
        first_ = first;
        last_ = last;
    } else if (changedFrom_ >= 0 && changedFrom_ <= last_ && changedTo_ >= first_) {
        // Edits within the stretch: the paragraphs they touched, again.
        const QTextBlock a = doc_->findBlock(std::max(changedFrom_, first_));
        QTextBlock b = doc_->findBlock(std::min(changedTo_, last_));
        if (!b.isValid())
            b = doc_->lastBlock();
        const int from = a.position(), to = b.position() + b.length();
        waves_.removeIf([&](const QTextEdit::ExtraSelection &w) {
            return !w.cursor.hasSelection()
                || (w.cursor.selectionEnd() > from && w.cursor.selectionStart() < to);
        });
        waves_ += check(std::max(from, first_), std::min(to - 1, last_));
    }
    changedFrom_ = changedTo_ = -1;
    setViewMarks(editor_, MarkKind::Spelling, waves_);
}

QTextCursor SpellHighlighter::misspeltWordAt(const QTextCursor &at, SpellChecker &checker)
{
    const QTextBlock block = at.block();
    const QString text = block.text();
    const qsizetype offset = at.positionInBlock();
    // A click on a word's last half places the cursor just after it: that word counts.
    const qsizetype from = std::max<qsizetype>(0, offset - 1);
    for (const SpellWord &w : spellWords(text, from, std::min(offset + 1, text.size()))) {
        if (offset < w.start || offset > w.start + w.length
            || checker.isCorrect(QStringView(text).sliced(w.start, w.length)))
            continue;
        QTextCursor word(block);
        word.setPosition(block.position() + int(w.start));
        word.setPosition(block.position() + int(w.start + w.length), QTextCursor::KeepAnchor);
        return word;
    }
    return {};
}
