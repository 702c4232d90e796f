#include "launcher/planner/dayfills.h"

#include "launcher/planner/daykey.h"
#include "launcher/planner/entryline.h"
#include "launcher/planner/plannerdates.h"
#include "platform/apperror.h"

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
    QString year;
    QString month;
    QDate previous;
    for (const QByteArray &line : lines) {
        const std::optional<QDate> day = reader.day(line);
        if (!day || *day == previous)
            continue;
        const QString y = plannerdates::yearText(*day);
        const bool newYear = y != year;
        if (newYear)
            tree.nodes.append({DateNode::Year, y});
        const QString m = plannerdates::monthName(*day);
        if (newYear || m != month)
            tree.nodes.append({DateNode::Month, m});
        tree.nodes.append({DateNode::Day, plannerdates::shortDate(*day)});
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
    QDate lastDay;
    bool lastMatches = false;
    for (const QByteArray &line : lines) {
        const std::optional<QDate> day = reader.day(line);
        if (!day)
            continue;
        if (*day != lastDay) {
            lastDay = *day;
            lastMatches = plannerdates::shortDate(*day) == dateText;
        }
        if (!lastMatches)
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
