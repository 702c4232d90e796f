/*
 * Checks the planner's day views built from entry lines of the form key#column#row#text: the
 * short-date round trip and caption, the year, month and day tree from dateTree, one day's list
 * from dayList, and the day index that updateIndex patches after an edit. The fixture pins the
 * default locale so month names and captions come out in English. The parameterised suite applies
 * a change to a list of lines, updates the old index with it, and requires the result to equal an
 * index built afresh from the changed lines.
 */
#include "launcher/planner/core/dayfills.h"
#include "launcher/planner/core/plannerdates.h"
#include "platform/core/apperror.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
using dayfills::DateNode;

// Builds expected day texts with the same shortDate the code under test uses, so expectations
// follow its format rather than a hand-written one.
QString d(int y, int m, int day)
{
    return plannerdates::shortDate(QDate(y, m, day));
}

class DayFillsTest : public ::testing::Test {
protected:
    // Level and text of each node, day nodes written as short dates.
    static QList<std::pair<int, QString>> nodes(const dayfills::DateTree &tree)
    {
        QList<std::pair<int, QString>> out;
        for (const DateNode &n : tree.nodes)
            out.append(
                {n.level, n.level == DateNode::Day ? plannerdates::shortDate(n.day) : n.text});
        return out;
    }
    // Saves the current default locale and sets English (United Kingdom), because month node texts
    // and dayCaption depend on the default locale.
    void SetUp() override
    {
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // Restores the saved locale so later tests see the default they started with.
    void TearDown() override { QLocale::setDefault(saved); }
    QLocale saved;
};

TEST_F(DayFillsTest, ShortDatesReadBackInTheRightCentury)
{
    // The round trip must bring 1980 and 2099, the ends of the range, back into their own
    // centuries, while a bare "24" is refused with an AppError.
    for (const QDate date : {QDate(1980, 1, 1), QDate(2024, 12, 14), QDate(2099, 12, 31)})
        EXPECT_EQ(plannerdates::parseShortDate(plannerdates::shortDate(date)), date);
    EXPECT_THROW(plannerdates::parseShortDate(QStringLiteral("24")), AppError);
    EXPECT_EQ(plannerdates::dayCaption(QDate(2024, 12, 14)),
              QStringLiteral("Saturday 14 December 24"));
}

TEST_F(DayFillsTest, TreeGroupsDaysUnderMonthsUnderYears)
{
    // 5 and 5 (twice) January, 5 February 2024; 31 January and 31 March 2025.
    const auto tree = dayfills::dateTree({"1478819840#1#01#a", "1478819840#2#01#b",
                                          "1478885376#1#01#c", "1480916992#1#01#d",
                                          "1514078208#1#01#e", "1518272512#1#01#f"});
    // Expected order is year, then its months, then their days, each in date order, with one day
    // node per distinct key even though one key appears on two lines.
    const QList<std::pair<int, QString>> expected{
        {DateNode::Year, "24"},          {DateNode::Month, "January"},
        {DateNode::Day, d(2024, 1, 5)},  {DateNode::Day, d(2024, 1, 6)},
        {DateNode::Month, "February"},   {DateNode::Day, d(2024, 2, 5)},
        {DateNode::Year, "25"},          {DateNode::Month, "January"},
        {DateNode::Day, d(2025, 1, 31)}, {DateNode::Month, "March"},
        {DateNode::Day, d(2025, 3, 31)}};
    EXPECT_EQ(nodes(tree), expected);
    EXPECT_TRUE(tree.problem.isEmpty());
    // Each node hangs below the last node one level up.
    EXPECT_EQ(tree.years, (QList<int>{0, 6}));
    EXPECT_EQ(tree.nodes[0].children, (QList<int>{1, 4}));
    EXPECT_EQ(tree.nodes[4].parent, 0);
    EXPECT_EQ(tree.nodes[4].row, 1);
    EXPECT_EQ(tree.nodes[5].parent, 4);
}

TEST_F(DayFillsTest, DamagedLinesAreLeftOutAndTheFirstIsReported)
{
    // Lines that fail to parse are dropped: non-digit key, the second line's key, bytes with no
    // fields and a key with no fields. Only the valid line remains, giving year, month and day
    // nodes, and problem holds the first line's message.
    const auto tree = dayfills::dateTree(
        {"abc#1#01#x", "0000000000#1#01#y", "1478819840#1#01#a", "\x01\xff", "1478819840"});
    ASSERT_EQ(tree.nodes.size(), 3);
    EXPECT_EQ(tree.nodes[2].day, QDate(2024, 1, 5));
    EXPECT_EQ(tree.problem, QStringLiteral("'abc' is not a valid integer value"));

    // With 5 and 13 as the bounds, column 9, row 13, column "x" and a line missing fields are all
    // left out, leaving only entry "a".
    const auto list = dayfills::dayList({"0000000000#1#01#y", "1478819840#1#01#a",
                                         "1478819840#9#01#b", "1478819840#1#13#c",
                                         "1478819840#x#01#d", "1478819840#1"},
                                        d(2024, 1, 5), 5, 13);
    ASSERT_EQ(list.activities.size(), 1);
    EXPECT_EQ(list.activities[0].text, QStringLiteral("a"));
    EXPECT_EQ(list.problem, QStringLiteral("Invalid argument to date encode"));
}

TEST_F(DayFillsTest, ListHoldsOneDaysEntriesWithCellAndDoneMark)
{
    // Only lines whose key is the given day appear; text after the third "#" is kept whole, so
    // "Call #5" keeps its "#".
    const auto list = dayfills::dayList({"1478819840#1#01#Meet", "1478819840#2#03#Call #5",
                                         "1478819840#4#12#Room ##", "1478885376#1#01#Not today"},
                                        d(2024, 1, 5), 5, 13);
    ASSERT_EQ(list.activities.size(), 3);
    EXPECT_EQ(list.activities[1].text, QStringLiteral("Call #5"));
    EXPECT_EQ(list.activities[1].column, 2);
    EXPECT_EQ(list.activities[1].row, 3);
    EXPECT_FALSE(list.activities[1].done);
    // A trailing "#" is the done mark and is taken off the text, so "Room ##" reads as "Room #"
    // and is done.
    EXPECT_EQ(list.activities[2].text, QStringLiteral("Room #"));
    EXPECT_TRUE(list.activities[2].done);
    // A day text that parseShortDate refuses gives an empty list instead of an exception.
    EXPECT_TRUE(dayfills::dayList({"1478819840#1#01#Meet"}, "24", 5, 13).activities.isEmpty());
}

}  // namespace

namespace {
// Lines before and after a change to one day's lines; the index brought up to date must
// be the index worked out afresh.
struct IndexChange {
    const char *name;
    QList<QByteArray> before;
    // Position in the old line list where the change starts; removed lines go from there and added
    // lines are inserted there in order.
    qsizetype from;
    qsizetype removed;
    QList<QByteArray> added;
};

class UpdateIndex : public ::testing::TestWithParam<IndexChange> {};

// Produces the after-change line list by removing the span and inserting the added lines at the
// same position.
QList<QByteArray> applied(const IndexChange &c)
{
    QList<QByteArray> lines = c.before;
    lines.remove(c.from, c.removed);
    for (qsizetype i = 0; i < c.added.size(); ++i)
        lines.insert(c.from + i, c.added[i]);
    return lines;
}

dayfills::LineViews views(const QList<QByteArray> &lines)
{
    dayfills::LineViews out;
    for (const QByteArray &l : lines)
        out.append(l);
    return out;
}

TEST_P(UpdateIndex, GivesTheIndexWorkedOutAfresh)
{
    const IndexChange &c = GetParam();
    const QList<QByteArray> after = applied(c);
    dayfills::DayIndex index = dayfills::dayIndex(views(c.before));
    // The index is patched with the after-change views plus the change span, then compared run by
    // run (first, end, day) and by problem with a fresh dayIndex of the same lines.
    dayfills::updateIndex(index, views(after), c.from, c.removed, c.added.size());
    const dayfills::DayIndex fresh = dayfills::dayIndex(views(after));
    ASSERT_EQ(index.runs.size(), fresh.runs.size());
    for (qsizetype i = 0; i < fresh.runs.size(); ++i) {
        EXPECT_EQ(index.runs[i].first, fresh.runs[i].first) << i;
        EXPECT_EQ(index.runs[i].end, fresh.runs[i].end) << i;
        EXPECT_EQ(index.runs[i].day, fresh.runs[i].day) << i;
    }
    EXPECT_EQ(index.problem, fresh.problem);
}

// Three keys with two, two and one lines, so the fresh index holds runs of those lengths.
const QList<QByteArray> kThreeDays{"1478754304#1#01#a", "1478754304#2#01#b", "1478819840#1#01#c",
                                   "1478819840#2#01#d", "1478885376#1#01#e"};

INSTANTIATE_TEST_SUITE_P(
    Changes, UpdateIndex,
    ::testing::Values(IndexChange{"FirstEntryOfAnEmptyFile", {}, 0, 0, {"1478819840#1#01#x"}},
                      IndexChange{"LastEntryGoes", {"1478819840#1#01#x"}, 0, 1, {}},
                      IndexChange{"DayAddedFirst", kThreeDays, 0, 0, {"1478688768#1#01#x"}},
                      IndexChange{"DayAddedBetween",
                                  {"1478754304#1#01#a", "1478885376#1#01#e"},
                                  1,
                                  0,
                                  {"1478819840#1#01#x", "1478819840#3#01#y"}},
                      IndexChange{"DayAddedLast", kThreeDays, 5, 0, {"1478950912#1#01#x"}},
                      IndexChange{"MiddleDayGrows",
                                  kThreeDays,
                                  2,
                                  2,
                                  {"1478819840#1#01#c", "1478819840#2#01#d", "1478819840#3#01#z"}},
                      IndexChange{"MiddleDayGoes", kThreeDays, 2, 2, {}},
                      IndexChange{"FirstDayGoes", kThreeDays, 0, 2, {}},
                      IndexChange{"LastDayGoes", kThreeDays, 4, 1, {}},
                      IndexChange{"AfterAHandMadeKeyLine",
                                  {"abc#1#01#x", "1478819840", "1478819840#1#01#c",
                                   "1478885376#1#01#e"},
                                  2,
                                  1,
                                  {"1478819840#1#01#c2", "1478819840#4#12#w"}}),
    [](const ::testing::TestParamInfo<IndexChange> &change) {
        // Each case's name becomes its test name suffix.
        return std::string(change.param.name);
    });
}  // namespace
