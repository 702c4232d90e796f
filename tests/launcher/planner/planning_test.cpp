/*
 * Exercises the planner grid on its own, with two plain tree views standing in for its tree and
 * its list. It covers the date setters, the saving and loading of a day, the filling of the tree
 * and the list, the toggling of the done mark, and the merge that a save makes when the day file
 * changed underneath. Day files are written and read in the fixture's scratch folder. Each line
 * joins a day field, a column, a two-digit row and the text with #, and a trailing # marks the
 * entry done. Message boxes go to the fixture's scripted dialogs, which the tests read back.
 */
#include "launcher/planner/core/entryline.h"
#include "launcher/planner/core/plannerdates.h"
#include "launcher/planner/ui/planning.h"
#include "plannerfixture.h"
#include "platform/core/apperror.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include "tests/support/qtest.h"
#include <QTreeView>
#include <memory>

namespace {

// Owns a grid wired to its own tree and list views. The views are declared before the grid
// pointer, so the grid is destroyed before them; TearDown resets it before the base fixture
// restores the folder.
class PlanningTest : public PlannerFixture {
protected:
    void SetUp() override
    {
        PlannerFixture::SetUp();
        grid = std::make_unique<TPlanning>();
        grid->setTreeView(&tree);
        grid->setListView(&list);
    }
    void TearDown() override
    {
        grid.reset();
        PlannerFixture::TearDown();
    }
    // The arguments run column then row, which is the reverse of QTableWidget::item.
    void type(int column, int row, const QString &text) { grid->item(row, column)->setText(text); }
    QString cell(int column, int row) const { return grid->item(row, column)->text(); }
    QStringList treeTexts(const QModelIndex &node, int depth = 0) const
    {
        // Each node's text is indented by one space per level of depth, so the whole tree flattens
        // to one list in depth-first order.
        QStringList out{QString(depth, QLatin1Char(' ')) + node.data().toString()};
        for (int i = 0; i < tree.model()->rowCount(node); ++i)
            out += treeTexts(tree.model()->index(i, 0, node), depth + 1);
        return out;
    }
    QModelIndex top() const { return tree.model()->index(0, 0); }
    int listRows() const { return list.model()->rowCount(); }
    QString listText(int row, int column) const
    {
        return list.model()->index(row, column).data().toString();
    }
    int listData(int row, int role) const { return list.model()->index(row, 0).data(role).toInt(); }
    void selectListRow(int row)
    {
        // ToggleDone acts on the selected row, so a whole row is selected.
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QTreeView tree;
    QTreeView list;
    std::unique_ptr<TPlanning> grid;
};

TEST_F(PlanningTest, GridHasItsTitlesSizesAndToday)
{
    // A header row and twelve hour rows, 8h-9h to 19h-20h; the Hour column cannot be edited, and
    // without a login Authentication() is false.
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->rowCount(), 13);
    EXPECT_EQ(grid->size(), QSize(374, 250));
    EXPECT_EQ(grid->columnWidth(0), 45);
    EXPECT_EQ(grid->columnWidth(3), 80);
    EXPECT_EQ(grid->rowHeight(12), 18);
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Hour"));
    EXPECT_EQ(cell(4, 0), QStringLiteral(" Phone"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("8h-9h"));
    EXPECT_EQ(cell(0, 12), QStringLiteral("19h-20h"));
    EXPECT_FALSE(grid->item(3, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(3, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid->date(), QDate(2024, 12, 14));
    EXPECT_EQ(grid->Path(), folder.path() + QLatin1Char('/'));
    EXPECT_FALSE(grid->Authentication());
}

TEST_F(PlanningTest, DateSettersIgnoreOutOfRangeValuesAndRefuseImpossibleDates)
{
    grid->setDate(QDate(2024, 4, 30));
    // Out-of-range values are ignored, so 30 April survives all four calls.
    grid->setDay(31);
    grid->setDay(0);
    grid->setMonth(13);
    grid->setYear(-1);
    EXPECT_EQ(grid->date(), QDate(2024, 4, 30));
    grid->setDate(QDate(2023, 1, 31));
    try {
        // 31 January given month 2 would be 31 February, which throws and leaves the date as it
        // was.
        grid->setMonth(2);
        FAIL() << "31 February was accepted";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid argument to date encode"));
    }
    EXPECT_EQ(grid->date(), QDate(2023, 1, 31));
    grid->setDate(QDate(2024, 2, 29));
    // 29 February 2024 moved to 2023 is impossible; moved to the leap year 2028, it holds.
    EXPECT_THROW(grid->setYear(2023), AppError);
    grid->setYear(2028);
    EXPECT_EQ(grid->date(), QDate(2028, 2, 29));
}

TEST_F(PlanningTest, SaveWritesSortedLinesAndLoadReadsThemBack)
{
    grid->setUser("Bob");
    type(2, 3, "Report");
    // A # inside the text is written as is; only a trailing # means done.
    type(1, 10, "Call #5");
    type(4, 1, "Room #");
    grid->SaveDay();
    // Lines are sorted by column, then by row: column 1 row 10 comes before column 2 row 3.
    EXPECT_EQ(file("Bob.tpl"),
              "1502478336#1#10#Call #5\r\n1502478336#2#03#Report\r\n"
              "1502478336#4#01#Room #\r\n");
    grid->ClearDay();
    EXPECT_EQ(cell(2, 3), QString());
    grid->LoadDay();
    EXPECT_EQ(cell(1, 10), QStringLiteral("Call #5"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("Room "));  // the trailing "#" was the done mark

    // Unchanged texts keep their done marks; a changed one loses it; an emptied one goes.
    folder.write("Bob.tpl",
                 "1502478336#1#10#Call #5#\r\n1502478336#2#03#Report#\r\n"
                 "1502478336#4#01#Room#\r\n1502543872#2#03#Report\r\n");
    grid->ClearDay();
    grid->LoadDay();
    type(2, 3, "Report v2");
    type(4, 1, "");
    // The other day's line, with a different first field, passes through the save untouched.
    grid->SaveDay();
    EXPECT_EQ(file("Bob.tpl"),
              "1502478336#1#10#Call #5#\r\n1502478336#2#03#Report v2\r\n"
              "1502543872#2#03#Report\r\n");
}

TEST_F(PlanningTest, NothingIsWrittenWithoutAUser)
{
    type(1, 1, "x");
    grid->SaveDay();
    // Without a user, SaveDay creates no file at all.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PlanningTest, TextTypedInTheOpenEditorIsSaved)
{
    grid->setUser("Bob");
    QLineEdit *editor = openEditor(*grid, 5, 2);
    ASSERT_NE(editor, nullptr);
    // The text is left uncommitted in the open editor, and SaveDay still writes it.
    QTest::keyClicks(editor, "Lunch");
    grid->SaveDay();
    EXPECT_EQ(file("Bob.tpl"), "1502478336#2#05#Lunch\r\n");
}

TEST_F(PlanningTest, TheEndStepSavesTheShownDayAndDestructionWritesNothing)
{
    grid->setUser("Bob");
    type(3, 12, "Late");
    // End saves the shown day into the file.
    grid->End(TPlanning::EndReport::Box);
    EXPECT_EQ(file("Bob.tpl"), "1502478336#3#12#Late\r\n");

    type(3, 12, "Later");
    // Destroying the grid does not save the later text, so the file keeps what End wrote.
    grid.reset();
    EXPECT_EQ(file("Bob.tpl"), "1502478336#3#12#Late\r\n");
}

TEST_F(PlanningTest, AFailedEndStepIsToldInABoxOrOnlyOnTheErrorOutput)
{
    for (const auto report : {TPlanning::EndReport::Box, TPlanning::EndReport::ErrorOutput}) {
        dialogs.clear();
        grid->setUser("Bob");
        // A path inside a folder that does not exist makes the save fail.
        grid->setPath(folder.file(QStringLiteral("missing/")));
        type(3, 12, "Late");
        grid->End(report);
        // Box reports the failure in one box, while ErrorOutput shows none; dialogs are cleared
        // each round so the count belongs to one kind.
        EXPECT_EQ(dialogs.asked().size(), report == TPlanning::EndReport::Box ? 1 : 0);
    }
}

TEST_F(PlanningTest, TreeShowsUserYearsMonthsAndDays)
{
    grid->setUser("Bob");
    grid->FillTree();
    ASSERT_EQ(tree.model()->rowCount(), 1);
    EXPECT_EQ(top().data(TPlanning::ImageIndexRole).toInt(), 2);
    EXPECT_FALSE(tree.isExpanded(top()));  // no day file

    // 31 January and 31 March 2025, then a damaged line that must not hide the rest.
    folder.write("Bob.tpl",
                 "1514078208#1#01#a\r\n1514078208#2#01#b\r\n1518272512#1#01#c\r\nx#1#01#d\r\n");
    grid->FillTree();
    EXPECT_TRUE(tree.isExpanded(top()));
    EXPECT_EQ(treeTexts(top()),
              (QStringList{"Bob", " 25", "  January", "   31/01/2025", "  March",
                           "   31/03/2025"}));
    // The year node takes image 0, while the user node takes 2.
    EXPECT_EQ(tree.model()->index(0, 0, top()).data(TPlanning::ImageIndexRole).toInt(), 0);
    // The damaged line raises one conversion message, and the other lines still fill the tree.
    EXPECT_EQ(boxes->messages(), QStringList{"'x' is not a valid integer value."});
}

TEST_F(PlanningTest, ListShowsOneDayAndToggleSwitchesTheDoneMark)
{
    grid->setUser("Bob");
    folder.write("Bob.tpl",
                 "1502478336#2#03#Report\r\n1502478336#4#01#Ring Ann#\r\n"
                 "1502543872#1#01#Other\r\n");
    // FillList takes a day node's text and lists only that day's lines, so the third line is left
    // out.
    grid->FillList("14/12/2024");
    ASSERT_EQ(listRows(), 2);
    EXPECT_EQ(listText(0, 0), QStringLiteral("Report"));
    EXPECT_EQ(listText(0, 1), QStringLiteral("14/12/2024"));
    // Row 03 maps to the 10h-11h slot, and column 2 to the " Tasks" title.
    EXPECT_EQ(listText(0, 2), QStringLiteral("10h-11h"));
    EXPECT_EQ(listText(0, 3), QStringLiteral(" Tasks"));
    EXPECT_EQ(listData(0, TPlanning::ImageIndexRole), 3);
    EXPECT_EQ(listData(0, TPlanning::StateIndexRole), 0);
    EXPECT_EQ(listData(1, TPlanning::StateIndexRole), 1);

    selectListRow(0);
    // ToggleDone flips the trailing # on the selected row's line in the file, refills the list and
    // clears the selection.
    grid->ToggleDone();
    EXPECT_EQ(file("Bob.tpl"),
              "1502478336#2#03#Report#\r\n1502478336#4#01#Ring Ann#\r\n"
              "1502543872#1#01#Other\r\n");
    ASSERT_EQ(listRows(), 2);
    EXPECT_EQ(listData(0, TPlanning::StateIndexRole), 1);
    EXPECT_FALSE(list.selectionModel()->hasSelection());
    selectListRow(0);
    // A second toggle removes the mark again, giving back the original line.
    grid->ToggleDone();
    EXPECT_EQ(file("Bob.tpl"),
              "1502478336#2#03#Report\r\n1502478336#4#01#Ring Ann#\r\n"
              "1502543872#1#01#Other\r\n");

    grid->FillList("24");  // a year node's text lists nothing
    EXPECT_EQ(listRows(), 0);
}

TEST_F(PlanningTest, ToggleWithoutUserOrForAGoneEntryWritesNothing)
{
    // Without a user the day file name is the extension alone. It is listed, but the toggle leaves
    // it unchanged.
    folder.write(".tpl", "1502478336#2#03#Report\r\n");
    grid->FillList("14/12/2024");
    ASSERT_EQ(listRows(), 1);
    selectListRow(0);
    grid->ToggleDone();
    EXPECT_EQ(file(".tpl"), "1502478336#2#03#Report\r\n");

    grid->setUser("Bob");
    folder.write("Bob.tpl", "1502478336#2#03#Report\r\n");
    grid->FillList("14/12/2024");
    // The line is changed in the file after the list was filled, so the listed entry can no longer
    // be found and nothing is written.
    folder.write("Bob.tpl", "1502478336#2#04#Moved\r\n");
    selectListRow(0);
    grid->ToggleDone();
    EXPECT_EQ(file("Bob.tpl"), "1502478336#2#04#Moved\r\n");
}

TEST_F(PlanningTest, DamagedDayFileKeepsEveryLineThroughASave)
{
    grid->setUser("Bob");
    const QByteArray damaged("zz\x01\xff\r\n0000000000#1#01#lost?\r\n1502478336#1#1#short row\r\n"
                             "1502478336#2#03#Report\r\n");
    // The file holds an unreadable line, a line with an all-zero first field, a one-digit row, and
    // one good line.
    folder.write("Bob.tpl", damaged);
    grid->LoadDay();
    EXPECT_EQ(cell(2, 3), QStringLiteral("Report"));
    type(3, 3, "New");
    grid->SaveDay();
    const QList<QByteArray> lines = entryline::split(file("Bob.tpl"));
    // Every original line survives the load and save, and the new cell adds a fifth line.
    EXPECT_EQ(lines.size(), 5);
    for (const QByteArray &l : entryline::split(damaged))
        EXPECT_TRUE(lines.contains(l)) << l.constData();
    grid->FillTree();
    grid->FillList("14/12/2024");
    EXPECT_EQ(listRows(), 3);  // "#1#1#" still names a cell for the list
    // The damaged lines are reported through the scripted message boxes, two in all.
    EXPECT_EQ(boxes->messages().size(), 2);
}

// The day file changed behind the shown day, as the calendar's synchronisation changes
// it: the save takes in every change made there, keeps every change made here, joins a
// cell changed in both, and shows the day as the file then holds it.
TEST_F(PlanningTest, SaveKeepsWhatChangedInTheFileSinceTheDayWasShown)
{
    grid->setUser("Bob");
    folder.write("Bob.tpl",
                 "1502478336#1#01#Standup\r\n1502478336#1#02#Review\r\n1502478336#2#03#Report#\r\n"
                 "1502478336#3#04#Roof\r\n1502478336#4#05#Call Bo\r\n");
    grid->LoadDay();
    type(1, 2, "Review at 9");      // changed here only
    type(3, 4, "");                 // emptied here, changed there
    type(4, 5, "Call Bo at home");  // changed on both sides
    type(1, 6, "Lunch");            // new here
    folder.write("Bob.tpl",
                 "1502478336#1#01#Standup in B2\r\n1502478336#1#02#Review\r\n"
                 "1502478336#3#04#Roof and gutter\r\n1502478336#4#05#Call Bo at work\r\n"
                 "1502543872#2#03#Tomorrow\r\n");
    QList<int> told;
    // bothChanged reports how many cells were joined because both sides changed them; here that is
    // only column 4, row 5.
    QObject::connect(grid.get(), &TPlanning::bothChanged, [&told](int cells) { told.append(cells); });
    grid->SaveDay();
    // A cell changed on both sides joins the file's text, then " / ", then the grid's text. The
    // other day's new line is kept.
    const QByteArray merged = "1502478336#1#01#Standup in B2\r\n1502478336#1#02#Review at 9\r\n"
                              "1502478336#1#06#Lunch\r\n1502478336#3#04#Roof and gutter\r\n"
                              "1502478336#4#05#Call Bo at work / Call Bo at home\r\n"
                              "1502543872#2#03#Tomorrow\r\n";
    EXPECT_EQ(file("Bob.tpl"), merged);
    EXPECT_EQ(told, QList<int>{1});
    EXPECT_EQ(cell(1, 1), QStringLiteral("Standup in B2"));
    EXPECT_EQ(cell(2, 3), QString());  // removed there
    EXPECT_EQ(cell(3, 4), QStringLiteral("Roof and gutter"));
    EXPECT_EQ(cell(4, 5), QStringLiteral("Call Bo at work / Call Bo at home"));

    // Nothing changed since: the next save neither writes nor joins again, and a day
    // changed only in the file is shown as it is there.
    QByteArray planned = merged;
    // The new done line is inserted before the first column-3 line, so the file stays in sorted
    // order.
    planned.insert(merged.indexOf("1502478336#3#"), "1502478336#2#08#Plan#\r\n");
    folder.write("Bob.tpl", planned);
    grid->SaveDay();
    // The grid has not changed since the last save, so the file stays byte for byte as it was
    // written here.
    EXPECT_EQ(file("Bob.tpl"), planned);
    EXPECT_EQ(cell(2, 8), QStringLiteral("Plan"));
    EXPECT_EQ(told.size(), 1);
}

}  // namespace
