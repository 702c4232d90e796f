#include "notes/ui/spellhighlighter.h"

#include "notes/core/spellchecker.h"
#include "notes/core/spellwords.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Characters checked before and after the screen: several pages, so that one look (and
// the one layout of the waves it costs) serves paging through all of them.
constexpr int kMargin = 16000;

// What of a block was checked, against which answers: offsets into the block.
struct SpellMark : QTextBlockUserData {
    int generation = -1;
    qsizetype from = 0;
    qsizetype to = 0;
};

SpellMark *markOf(QTextBlock &block)
{
    auto *mark = static_cast<SpellMark *>(block.userData());
    if (!mark) {
        mark = new SpellMark;
        block.setUserData(mark);
    }
    return mark;
}

bool sameWaves(const QList<QTextLayout::FormatRange> &a, const QList<QTextLayout::FormatRange> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].start != b[i].start || a[i].length != b[i].length || a[i].format != b[i].format)
            return false;
    return true;
}
}  // namespace

SpellHighlighter::SpellHighlighter(QTextEdit *editor, SpellChecker &checker)
    : QSyntaxHighlighter(editor), editor_(editor), checker_(checker)
{
    wave_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wave_.setUnderlineColor(Qt::red);
    // Scrolls, resizes and edits in a burst ask for one look at the screen after it.
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &SpellHighlighter::checkVisible);
    for (QScrollBar *bar : {editor->verticalScrollBar(), editor->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, &pending_, qOverload<>(&QTimer::start));
    // The editor, not its document: opening a file gives the editor a new document.
    connect(editor, &QTextEdit::textChanged, this, &SpellHighlighter::follow);
    editor->viewport()->installEventFilter(this);
    follow();
}

SpellHighlighter::~SpellHighlighter()
{
    // Taking the waves off below tells the editor its text changed: not this one's news.
    disconnect(editor_, nullptr, this, nullptr);
}

void SpellHighlighter::follow()
{
    if (document() != editor_->document()) {
        disconnect(edits_);
        first_ = 0;
        last_ = -1;  // the new text's first pass checks nothing: the look at the screen does
        looked_ = -1;
        setDocument(editor_->document());
    }
    if (!edits_)
        edits_ = connect(document(), &QTextDocument::contentsChange, &pending_,
                         qOverload<>(&QTimer::start));
    pending_.start();
}

bool SpellHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        pending_.start();
    return QSyntaxHighlighter::eventFilter(watched, event);
}

QList<QTextLayout::FormatRange> SpellHighlighter::check(const QTextBlock &block,
                                                        const QString &text)
{
    QList<QTextLayout::FormatRange> waves;
    const int at = block.position();
    const qsizetype from = std::max(0, first_ - at);
    const qsizetype to = std::min(text.size(), qsizetype(last_) - at);
    QTextBlock b = block;
    if (from >= to) {
        // Off screen: nothing checked, nothing underlined. A block never checked needs
        // no mark to say so, which spares one for each block of a large note.
        if (auto *mark = static_cast<SpellMark *>(b.userData()))
            mark->generation = -1;
        return waves;
    }
    SpellMark *mark = markOf(b);
    mark->generation = checker_.generation();
    mark->from = from;
    mark->to = to;
    for (const SpellWord &w : spellWords(text, mark->from, mark->to))
        if (!checker_.isCorrect(QStringView(text).sliced(w.start, w.length)))
            waves.append({int(w.start), int(w.length), wave_});
    return waves;
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    // Called for the blocks an edit touched, as part of the edit.
    for (const QTextLayout::FormatRange &w : check(currentBlock(), text))
        setFormat(w.start, w.length, w.format);
}

void SpellHighlighter::checkVisible()
{
    pending_.stop();
    QTextDocument *doc = document();
    if (!doc)
        return;
    const QRect screen = editor_->viewport()->rect();
    const int top = editor_->cursorForPosition(screen.topLeft()).position();
    const int bottom = editor_->cursorForPosition(screen.bottomRight()).position();
    // Edits within the range are checked as they are made; only a screen that leaves
    // the range, or new answers, call for another look.
    if (top >= first_ && bottom <= last_ && looked_ == checker_.generation())
        return;
    looked_ = checker_.generation();
    first_ = std::max(0, top - kMargin);
    last_ = bottom + kMargin;
    // The waves of all the blocks are set first and laid out in one go: the document
    // lays out everything after a changed place again, so a block at a time would cost
    // that once for each block.
    int changedFrom = -1;
    int changedTo = -1;
    for (QTextBlock b = doc->findBlock(first_); b.isValid() && b.position() <= last_;
         b = b.next()) {
        const auto *mark = static_cast<const SpellMark *>(b.userData());
        const qsizetype from = std::max(0, first_ - b.position());
        const qsizetype to = std::min(qsizetype(b.length() - 1), qsizetype(last_ - b.position()));
        if (mark && mark->generation == checker_.generation() && mark->from <= from
            && to <= mark->to)
            continue;
        QTextLayout *layout = b.layout();
        if (!layout->preeditAreaText().isEmpty())
            continue;  // being composed: the highlighter's own pass keeps it
        const QList<QTextLayout::FormatRange> waves = check(b, b.text());
        if (sameWaves(waves, layout->formats()))
            continue;
        layout->setFormats(waves);
        changedFrom = changedFrom < 0 ? b.position() : changedFrom;
        changedTo = b.position() + b.length();
    }
    if (changedFrom >= 0)
        doc->markContentsDirty(changedFrom, changedTo - changedFrom);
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
