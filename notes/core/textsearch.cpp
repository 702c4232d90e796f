#include "notes/core/textsearch.h"

#include "notes/core/lazylayout.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {
// The paragraph text shown around a hit in the list, at most this many characters a side.
constexpr int kContext = 40;
// A replacement spread wider than this is laid out again lazily, not at once.
constexpr int kLazyLayoutSpan = 64 * 1024;

QString contextOf(const QTextBlock &block, int at, int length)
{
    const QString text = block.text();
    const int start = std::max(0, at - kContext);
    const int end = std::min<int>(text.size(), at + length + kContext);
    QString out = text.mid(start, end - start).simplified();
    if (start > 0)
        out.prepend(QStringLiteral("\u2026"));
    if (end < text.size())
        out.append(QStringLiteral("\u2026"));
    return out;
}

bool searchable(const QString &text)
{
    // The plain text ends every paragraph with a line feed: a hit never spans one.
    return !text.isEmpty() && !text.contains(u'\n');
}

bool isWholeWord(const QString &plain, qsizetype at, qsizetype length)
{
    return (at == 0 || !plain.at(at - 1).isLetterOrNumber())
        && (at + length == plain.size() || !plain.at(at + length).isLetterOrNumber());
}

// The first hit at or after from (backward: starting at or before it), without going
// round; -1 when there is none.
qsizetype scan(const QString &plain, const QString &text, qsizetype from,
               const SearchOptions &options, bool backward)
{
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    while (from >= 0 && from <= plain.size()) {
        const qsizetype at =
            backward ? plain.lastIndexOf(text, from, cs) : plain.indexOf(text, from, cs);
        if (at < 0 || !options.wholeWords || isWholeWord(plain, at, text.size()))
            return at;
        from = backward ? at - 1 : at + 1;
    }
    return -1;
}

// Every hit in order, at most limit of them (all when limit is negative).
QList<qsizetype> hitsIn(const QString &plain, const QString &text, const SearchOptions &options,
                        int limit)
{
    QList<qsizetype> hits;
    if (!searchable(text))
        return hits;
    for (qsizetype at = scan(plain, text, 0, options, false);
         at >= 0 && (limit < 0 || hits.size() < limit);
         at = scan(plain, text, at + text.size(), options, false))
        hits.append(at);
    return hits;
}
}  // namespace

int findInPlain(const QString &plain, const QString &text, int from, const SearchOptions &options,
                bool backward)
{
    if (!searchable(text))
        return -1;
    qsizetype at = backward ? (from > 0 ? scan(plain, text, from - 1, options, true) : -1)
                            : scan(plain, text, from, options, false);
    if (at < 0)  // round the end: from the other end of the note
        at = scan(plain, text, backward ? plain.size() : 0, options, backward);
    return int(at);
}

QTextCursor findText(const QTextDocument &doc, const QString &text, const QTextCursor &from,
                     const SearchOptions &options, bool backward)
{
    const int start = from.isNull() ? 0 : backward ? from.selectionStart() : from.selectionEnd();
    const int at = findInPlain(doc.toPlainText(), text, start, options, backward);
    if (at < 0)
        return {};
    QTextCursor hit(const_cast<QTextDocument *>(&doc));
    hit.setPosition(at);
    hit.setPosition(at + int(text.size()), QTextCursor::KeepAnchor);
    return hit;
}

bool isHit(const QTextCursor &cursor, const QString &text, const SearchOptions &options)
{
    if (!cursor.hasSelection() || !searchable(text)
        || cursor.selectionEnd() - cursor.selectionStart() != text.size())
        return false;
    const int start = cursor.selectionStart();
    // The selection with one character either side, enough to tell a whole word.
    const int before = start > 0 ? 1 : 0;
    QTextCursor around(cursor.document());
    around.setPosition(start - before);
    around.setPosition(std::min(cursor.selectionEnd() + 1, cursor.document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    QString plain = around.selectedText();
    for (QChar &c : plain)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    return scan(plain, text, before, options, false) == before;
}

int replaceAll(QTextDocument &doc, const QString &text, const QString &replacement,
               const SearchOptions &options)
{
    const QList<qsizetype> hits = hitsIn(doc.toPlainText(), text, options, -1);
    if (hits.isEmpty())
        return 0;  // no step to undo, and the redo steps stay
    const auto replace = [&] {
        QTextCursor at(&doc);
        at.beginEditBlock();
        // From the last hit back, so the places of those still to do stay as found.
        for (auto it = hits.crbegin(); it != hits.crend(); ++it) {
            at.setPosition(int(*it));
            at.setPosition(int(*it + text.size()), QTextCursor::KeepAnchor);
            at.insertText(replacement);  // in the format of the text it replaces
        }
        at.endEditBlock();
    };
    if (hits.constLast() - hits.constFirst() > kLazyLayoutSpan)
        changeLaidOutLazily(doc, replace);
    else
        replace();
    return int(hits.size());
}

QList<SearchHit> findAll(const QTextDocument &doc, const QString &text,
                         const SearchOptions &options, int limit)
{
    QList<SearchHit> hits;
    for (const qsizetype at : hitsIn(doc.toPlainText(), text, options, limit)) {
        const QTextBlock block = doc.findBlock(int(at));
        const int inBlock = int(at) - block.position();
        hits.append({int(at), int(text.size()), block.blockNumber() + 1,
                     contextOf(block, inBlock, int(text.size()))});
    }
    return hits;
}
