#include "notes/core/textsearch.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {
// The paragraph text shown around a hit in the list, at most this many characters a side.
constexpr int kContext = 40;

QTextDocument::FindFlags flags(const SearchOptions &options, bool backward)
{
    QTextDocument::FindFlags f;
    if (options.wholeWords)
        f |= QTextDocument::FindWholeWords;
    if (options.matchCase)
        f |= QTextDocument::FindCaseSensitively;
    if (backward)
        f |= QTextDocument::FindBackward;
    return f;
}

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
}  // namespace

QTextCursor findText(const QTextDocument &doc, const QString &text, const QTextCursor &from,
                     const SearchOptions &options, bool backward)
{
    if (text.isEmpty())
        return {};
    const QTextDocument::FindFlags f = flags(options, backward);
    QTextCursor hit = doc.find(text, from, f);
    if (hit.isNull()) {
        // Round the end: from the other end of the note.
        QTextCursor edge(const_cast<QTextDocument *>(&doc));
        edge.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        hit = doc.find(text, edge, f);
    }
    return hit;
}

bool isHit(const QTextCursor &cursor, const QString &text, const SearchOptions &options)
{
    if (!cursor.hasSelection() || text.isEmpty())
        return false;
    QTextCursor start(cursor.document());
    start.setPosition(cursor.selectionStart());
    const QTextCursor hit = cursor.document()->find(text, start, flags(options, false));
    return !hit.isNull() && hit.selectionStart() == cursor.selectionStart()
        && hit.selectionEnd() == cursor.selectionEnd();
}

int replaceAll(QTextDocument &doc, const QString &text, const QString &replacement,
               const SearchOptions &options)
{
    if (text.isEmpty())
        return 0;
    QTextCursor at = doc.find(text, QTextCursor(&doc), flags(options, false));
    if (at.isNull())
        return 0;  // no step to undo, and the redo steps stay
    int count = 0;
    at.beginEditBlock();
    while (!at.isNull()) {
        at.insertText(replacement);  // leaves the cursor after the replacement
        ++count;
        at = doc.find(text, at, flags(options, false));
    }
    QTextCursor(&doc).endEditBlock();
    return count;
}

QList<SearchHit> findAll(const QTextDocument &doc, const QString &text,
                         const SearchOptions &options, int limit)
{
    QList<SearchHit> hits;
    if (text.isEmpty())
        return hits;
    QTextCursor at(const_cast<QTextDocument *>(&doc));
    while (hits.size() < limit) {
        at = doc.find(text, at, flags(options, false));
        if (at.isNull())
            break;
        const QTextBlock block = doc.findBlock(at.selectionStart());
        const int inBlock = at.selectionStart() - block.position();
        const int length = at.selectionEnd() - at.selectionStart();
        hits.append({at.selectionStart(), length, block.blockNumber() + 1,
                     contextOf(block, inBlock, length)});
    }
    return hits;
}
