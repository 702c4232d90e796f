/*
 * Merges imported placements into the lines of a day file, which are matched by cell key. For each
 * placement from one of this user's own cells, when that cell differs from the new one and still
 * holds the same text, the old line is marked gone as moved. At the new key, a missing or gone
 * line is appended. The same text, or an entry from that very cell, updates the text and done mark
 * or is left unchanged. Text already among the joined parts is left unchanged. Any other text is
 * joined with kJoin. Lines marked gone are removed at the end, and the order of the rest is kept.
 */
#include "launcher/calendar/core/importmerge.h"

#include "launcher/planner/core/entryline.h"

#include <QHash>

namespace importmerge {

// When not done and the line ends in '#', a blank is added so the '#' is not read back as the done
// mark; a done line gets one '#' at the end.
QByteArray lineFor(const QByteArray &key, const QString &text, bool done)
{
    QByteArray line = entryline::make(key, text);
    if (!done && line.endsWith('#'))
        line += ' ';
    if (done)
        line += '#';
    return line;
}

bool holds(const QString &cell, const QString &text)
{
    // True when the cell is the text or when one of its kJoin-separated parts is.
    return cell == text || cell.split(QLatin1String(kJoin)).contains(text);
}

QString joined(const QString &kept, const QString &other)
{
    return holds(kept, other) ? kept : kept + QLatin1String(kJoin) + other;
}

// If one side kept the old text, the other side's text wins; if one side is empty, the other wins;
// otherwise both are joined. With before "A", first "B" and second "C", the result is "B" kJoin
// "C" and *both is true.
QString reconcile(const QString &before, const QString &first, const QString &second,
                  bool *both)
{
    *both = false;
    if (second == before)
        return first;
    if (first == before)
        return second;
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() ? second : first;
    const QString text = joined(first, second);
    *both = text != first;
    return text;
}

Counts merge(QList<QByteArray> &lines, const QList<icsimport::Placement> &placements)
{
    Counts n;
    // Keys are digits and "#" only, so the bytes are the key whatever the letter case.
    QHash<QByteArray, qsizetype> at;
    at.reserve(lines.size() + placements.size());
    // Where two lines share a key, the later one stays in the index.
    for (qsizetype i = 0; i < lines.size(); ++i)
        at.insert(entryline::keyOf(lines[i]).toByteArray(), i);
    QList<bool> gone(lines.size(), false);

    for (const icsimport::Placement &p : placements) {
        const PlannerEntry &e = p.entry;
        const QByteArray key = e.key();
        if (p.ownSlot) {
            const QByteArray from = entryline::key(p.ownSlot->dayKeyText, p.ownSlot->column,
                                                   p.ownSlot->row);
            const auto old = at.constFind(from);
            // A move needs a different target cell and an old line that still holds the same text;
            // a line already gone is not counted twice.
            if (from != key && old != at.cend() && !gone[*old]
                && entryline::entryText(lines[*old]) == e.text) {
                gone[*old] = true;
                ++n.moved;
            }
        }
        const auto found = at.constFind(key);
        if (found == at.cend() || gone[*found]) {
            // The index points at the appended line, so a later placement at the same key finds
            // it.
            at.insert(key, lines.size());
            lines.append(lineFor(key, e.text, e.done));
            gone.append(false);
            ++n.added;
            continue;
        }
        QByteArray &line = lines[*found];
        const QString cell = entryline::entryText(line);
        // An entry from this very cell replaces the cell's text even if the text was edited
        // elsewhere.
        const bool sameCell = p.ownSlot
            && entryline::key(p.ownSlot->dayKeyText, p.ownSlot->column, p.ownSlot->row) == key;
        if (cell == e.text || sameCell) {
            if (cell == e.text && entryline::isDone(line) == e.done) {
                ++n.unchanged;
                continue;
            }
            line = lineFor(key, e.text, e.done);
            ++n.updated;
        } else if (holds(cell, e.text)) {
            ++n.unchanged;
        } else {
            // Joining keeps the done mark the line already had.
            line = lineFor(key, cell + QLatin1String(kJoin) + e.text, entryline::isDone(line));
            ++n.joined;
        }
    }
    // The lines are rebuilt only when a move left lines marked gone.
    if (n.moved) {
        QList<QByteArray> kept;
        kept.reserve(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (!gone[i])
                kept.append(std::move(lines[i]));
        lines = std::move(kept);
    }
    return n;
}
}  // namespace importmerge
