#include "launcher/planner/dayfills.h"

#include "launcher/planner/daykey.h"
#include "launcher/planner/entryline.h"
#include "launcher/planner/plannerdates.h"
#include "platform/apperror.h"

#include <cstring>
#include <optional>

namespace dayfills {
namespace {
QByteArrayView keyTextOf(const QByteArray &line)
{
    const qsizetype hash = line.indexOf('#');
    return hash < 0 ? QByteArrayView(line) : QByteArrayView(line).first(hash);
}

// Decodes each distinct key text once; lines of one day follow each other.
class DayReader {
public:
    explicit DayReader(QString &problem) : problem_(problem) {}
    std::optional<QDate> day(const QByteArray &line)
    {
        // Most lines carry the key text of the line before.
        const qsizetype k = last_.size();
        if (!last_.isNull() && line.size() > k && line[k] == '#'
            && std::memcmp(line.constData(), last_.constData(), size_t(k)) == 0)
            return lastDay_;
        const QByteArrayView keyText = keyTextOf(line);
        if (!last_.isNull() && keyText == last_)
            return lastDay_;
        last_ = keyText.toByteArray();
        try {
            lastDay_ = daykey::decode(daykey::parse(keyText));
        } catch (const AppError &e) {
            lastDay_.reset();
            note(e.message());
        }
        return lastDay_;
    }
    void note(const QString &message)
    {
        if (problem_.isEmpty())
            problem_ = message;
    }

private:
    QString &problem_;
    QByteArray last_;
    std::optional<QDate> lastDay_;
};

// Column and row of an entry line: the character after the first "#" and the text
// between the second and the third "#".
bool cellOf(const QByteArray &line, int columns, int rows, Activity &a)
{
    const qsizetype h1 = line.indexOf('#');
    const qsizetype h2 = line.indexOf('#', h1 + 1);
    const qsizetype h3 = h2 < 0 ? -1 : line.indexOf('#', h2 + 1);
    if (h3 < 0 || h2 != h1 + 2)
        return false;
    bool okColumn = false;
    bool okRow = false;
    a.column = line.mid(h1 + 1, 1).toInt(&okColumn);
    a.row = line.mid(h2 + 1, h3 - h2 - 1).toInt(&okRow);
    return okColumn && okRow && a.column >= 1 && a.column < columns && a.row >= 1 && a.row < rows;
}
}  // namespace

DateTree dateTree(const QList<QByteArray> &lines)
{
    DateTree tree;
    DayReader reader(tree.problem);
    const plannerdates::Formatter format;
    QString year;
    QString month;
    QDate previous;
    for (const QByteArray &line : lines) {
        const std::optional<QDate> day = reader.day(line);
        if (!day || *day == previous)
            continue;
        // The texts only change when the year or the month does.
        const bool otherYear = !previous.isValid() || day->year() != previous.year();
        const bool otherMonth = otherYear || day->month() != previous.month();
        const QString y = otherYear ? format.yearText(*day) : year;
        const bool newYear = y != year;
        if (newYear)
            tree.nodes.append({DateNode::Year, y});
        const QString m = otherMonth ? format.monthName(*day) : month;
        if (newYear || m != month)
            tree.nodes.append({DateNode::Month, m});
        tree.nodes.append({DateNode::Day, format.shortDate(*day)});
        year = y;
        month = m;
        previous = *day;
    }
    return tree;
}

DayList dayList(const QList<QByteArray> &lines, const QString &dateText, int columns, int rows)
{
    DayList list;
    DayReader reader(list.problem);
    // Only the day whose short date is the text exactly can match; lines are then told
    // by their day alone, without writing each one's date.
    const plannerdates::Formatter format;
    QDate wanted;
    try {
        wanted = format.parseShortDate(dateText);
    } catch (const AppError &) {
    }
    if (wanted.isValid() && format.shortDate(wanted) != dateText)
        wanted = QDate();
    for (const QByteArray &line : lines) {
        const std::optional<QDate> day = reader.day(line);
        if (!day || *day != wanted)
            continue;
        Activity a;
        if (!cellOf(line, columns, rows, a))
            continue;
        a.text = entryline::entryText(line);
        a.done = entryline::isDone(line);
        list.activities.append(a);
    }
    return list;
}

}  // namespace dayfills
