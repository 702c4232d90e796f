/*
 * Drives the whole planner window through its login boxes, calendar, buttons, tree and list, and
 * checks the day file, the user file, the message boxes and the layout that each action leaves
 * behind. Each test starts from the fixture's fixed today of 14 December 2024, its English UK
 * locale and its scratch working folder, with a bare widget standing in for the control window
 * that the planner hides and shows again. The helpers reach the grid, tree and list through the
 * window's own members, so a test reads like a user session: log in, type into cells, change the
 * day, then click nodes and rows.
 */
#include "launcher/common/programstate.h"
#include "launcher/planner/ui/plannerwindow.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/planner/ui/splitter.h"
#include "plannerfixture.h"
#include "tests/launcher/programstatescope.h"
#include "platform/ui/calendar.h"
#include "platform/ui/colorspeedbutton.h"

#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "tests/support/qtest.h"
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {

// Builds a planner with its controls already made. A plain widget stands in for the control
// window, so that showing and closing the planner can be seen as that widget hiding and showing.
class PlannerWindowTest : public PlannerFixture {
protected:
    void SetUp() override
    {
        PlannerFixture::SetUp();
        windowSet().Form1.setStandIn(&controlBox);
        controlBox.show();
        w = std::make_unique<TMainFormer>();
        // Controls are otherwise made on the first showing, as the second test checks; making them
        // here lets a test reach Edit1, Planning1 and the rest without showing the window.
        w->ensureControls();
    }
    void TearDown() override
    {
        // The planner is destroyed here, while the scratch folder is still the working folder and
        // before the base TearDown restores the folder and locale.
        w.reset();
        PlannerFixture::TearDown();
    }
    // Fills both login boxes and clicks Enter, as a user would. The outcome (grid enabled, boxes
    // shown, files written) is left for each test to check.
    void login(const QString &user, const QString &pass)
    {
        w->Edit1->setText(user);
        w->Edit2->setText(pass);
        w->EnterBtn->click();
    }
    void type(int column, int row, const QString &text)
    {
        // The arguments run column then row, while QTableWidget::item takes row then column.
        // Setting the item's text directly bypasses the cell editor.
        w->Planning1->item(row, column)->setText(text);
    }
    QString cell(int column, int row) const { return w->Planning1->item(row, column)->text(); }
    // The tree's node at a path of rows from the top node, and a click on it.
    QModelIndex node(std::initializer_list<int> rows = {}) const
    {
        // Row 0 under the root is the user node. Each number in rows steps one level down, so {0,
        // 0, 0} reaches the first year, then its first month, then that month's first day.
        QModelIndex at = w->TreeView1->model()->index(0, 0);
        for (int r : rows)
            at = w->TreeView1->model()->index(r, 0, at);
        return at;
    }
    int children(const QModelIndex &at) const { return w->TreeView1->model()->rowCount(at); }
    void clickNode(const QModelIndex &at)
    {
        w->TreeView1->setCurrentIndex(at);
        // Setting the current index emits no clicked signal, so it is emitted by hand; the list is
        // filled in response to that signal.
        Q_EMIT w->TreeView1->clicked(at);
    }
    int listRows() const { return w->ListView1->model()->rowCount(); }
    QModelIndex listIndex(int row) const { return w->ListView1->model()->index(row, 0); }

    // Declared first, so it is destroyed after the control box and the planner.
    ProgramStateScope state;
    QWidget controlBox;
    std::unique_ptr<TMainFormer> w;
};

TEST_F(PlannerWindowTest, ControlsSitWhereTheLayoutPutsThem)
{
    // Pins the geometry, texts and start state of a freshly made window. The Panel2 text follows
    // from the fixed 14 December 2024 and the English UK locale; before any login the grid is
    // disabled and the tree holds the user node alone.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Planner"));
    EXPECT_EQ(w->size(), QSize(582, 434));
    EXPECT_EQ(w->Planning1->geometry(), QRect(2, 2, 374, 250));
    EXPECT_EQ(w->Panel1->geometry(), QRect(378, 2, 202, 145));
    EXPECT_EQ(w->SpeedButton2->geometry(), QRect(168, 4, 16, 16));
    EXPECT_EQ(w->Cald->geometry(), QRect(5, 33, 193, 108));
    EXPECT_EQ(w->Cald->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(w->Edit1->geometry(), QRect(440, 152, 129, 21));
    EXPECT_EQ(w->Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->ColorSpeedButton1->hint(), QStringLiteral("Clear day Entries"));
    EXPECT_EQ(w->TodayBtn->text(), QStringLiteral("&Today"));
    EXPECT_EQ(w->EnterBtn->geometry(), QRect(528, 216, 49, 25));
    EXPECT_TRUE(w->EnterBtn->isDefault());
    EXPECT_EQ(w->TreeView1->geometry(), QRect(2, 2, 150, 172));
    EXPECT_EQ(w->ListView1->geometry(), QRect(153, 2, 425, 172));
    EXPECT_EQ(w->ListView1->columnWidth(3), 65);
    EXPECT_EQ(w->ListView1->model()->headerData(0, Qt::Horizontal), QStringLiteral("Activity"));
    EXPECT_EQ(w->ImageList1.size(), 4);
    EXPECT_EQ(w->ImageList2.size(), 6);
    EXPECT_EQ(w->Panel2->text(), QStringLiteral("Saturday 14 December 24"));
    EXPECT_FALSE(w->Planning1->isEnabled());
    EXPECT_TRUE(w->Planning1->Authentication());
    EXPECT_EQ(w->TreeView1->model()->rowCount(), 1);
    EXPECT_EQ(node().data(TPlanning::ImageIndexRole).toInt(), 2);
}

TEST_F(PlannerWindowTest, ControlsWaitForTheFirstShowingAndStartFromTheCreation)
{
    // A planner that was made but never shown has no controls yet, so Planning1 is still null.
    TMainFormer later;
    EXPECT_FALSE(later.controlsMade());
    EXPECT_EQ(later.Planning1, nullptr);
    // Shown days later from another working folder, it starts as made at its creation.
    setToday(QDate(2024, 12, 20));
    ScratchFolder elsewhere;
    QDir::setCurrent(elsewhere.path());
    // The first show makes the controls, yet they take the date and working folder from the
    // planner's creation: the 14th and the fixture's folder, not the 20th and the other folder.
    later.show();
    ASSERT_TRUE(later.controlsMade());
    EXPECT_TRUE(later.Edit1->isVisible());
    EXPECT_EQ(later.Cald->date(), QDate(2024, 12, 14));
    EXPECT_EQ(later.Planning1->date(), QDate(2024, 12, 14));
    EXPECT_EQ(later.Panel2->text(), QStringLiteral("Saturday 14 December 24"));
    EXPECT_EQ(later.Planning1->Path(), folder.path() + QLatin1Char('/'));
    EXPECT_FALSE(controlBox.isVisible());
    later.close();
}

TEST_F(PlannerWindowTest, ShowingHidesTheControlBoxAndClosingShowsIt)
{
    w->show();
    EXPECT_FALSE(controlBox.isVisible());
    login("Bob", "pw");
    type(1, 1, "Kept");
    // Closing only hides the planner. The typed cell and the login survive until the next show,
    // and no day file is written.
    w->close();
    EXPECT_TRUE(controlBox.isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFile::exists(folder.file("Bob.tpl")));  // closing saves nothing
    w->show();
    EXPECT_EQ(cell(1, 1), QStringLiteral("Kept"));
    EXPECT_EQ(w->Planning1->User(), QStringLiteral("Bob"));
}

TEST_F(PlannerWindowTest, NewUserTypesAndTheDayChangeWritesTheDayFile)
{
    // An unknown name becomes a new user with no box shown. Its password is written hashed under
    // [Pass] in the user file, and the password box keeps its text.
    login("Bob", "pw");
    EXPECT_TRUE(boxes->asked().isEmpty());
    EXPECT_TRUE(w->Planning1->isEnabled());
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("pw"));
    EXPECT_TRUE(file("Tarn077.usr").startsWith("[Pass]\r\nBob=$pbkdf2-sha256$"));
    type(2, 3, "Report");
    // A day change saves the shown day, clears the grid and shows the new day. The saved line is
    // the day's first field, then column 2, then row 3 padded to 03, then the text.
    w->Cald->setDate(QDate(2024, 12, 15));
    EXPECT_EQ(file("Bob.tpl"), "1502478336#2#03#Report\r\n");
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(w->Panel2->text(), QStringLiteral("Sunday 15 December 24"));
    // The tree was filled before the day changed, so it already holds the saved day.
    EXPECT_EQ(node().data().toString(), QStringLiteral("Bob"));
    EXPECT_EQ(node({0, 0, 0}).data().toString(), QStringLiteral("14/12/2024"));
    w->SpeedButton1->click();  // a month back: 15 November
    w->SpeedButton2->click();
    // One month back and one forward end on 15 December; going back to the 14th then reloads the
    // saved cell from the file.
    w->Cald->setDate(QDate(2024, 12, 14));
    EXPECT_EQ(cell(2, 3), QStringLiteral("Report"));
}

TEST_F(PlannerWindowTest, AnotherUserSeesOnlyTheirOwnEntries)
{
    login("Bob", "pw");
    type(1, 1, "Bob's unsaved");  // saved by the day changes below
    w->Cald->setDate(QDate(2024, 12, 15));
    w->Cald->setDate(QDate(2024, 12, 14));
    // The two day changes above saved Bob's cell, so the first day node now lists one row.
    clickNode(node({0, 0, 0}));
    ASSERT_EQ(listRows(), 1);
    type(2, 1, "unsaved too");
    // Switching users saves the previous user's shown day into that user's own file, then empties
    // the grid, tree and list for the new user. Lines come out sorted by column, so #1#01# comes
    // before #2#01#.
    login("Ann", "pa");
    EXPECT_EQ(file("Bob.tpl"), "1502478336#1#01#Bob's unsaved\r\n1502478336#2#01#unsaved too\r\n");
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(node().data().toString(), QStringLiteral("Ann"));
    EXPECT_EQ(children(node()), 0);
    EXPECT_EQ(listRows(), 0);
}

TEST_F(PlannerWindowTest, FailedLoginKeepsThePreviousUserAndWritesNothingForTheTypedName)
{
    login("Bob", "pw");
    type(1, 1, "Bob's day");
    // A wrong password shows one box, disables the grid and clears the password box. The previous
    // user, password and cells stay in place.
    login("Bob", "wrong");
    ASSERT_EQ(boxes->asked().size(), 1);
    EXPECT_EQ(boxes->asked()[0].text, QStringLiteral("Bad Password !"));
    EXPECT_EQ(boxes->asked()[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(w->Planning1->User(), QStringLiteral("Bob"));
    EXPECT_EQ(w->Planning1->Pass(), QStringLiteral("pw"));
    EXPECT_FALSE(w->Planning1->isEnabled());
    EXPECT_EQ(w->Edit2->text(), QString());
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("Bob"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Bob's day"));

    login("..\\x", "pw");  // a refused name
    // A refused name adds no line to the user file and does not replace the current user.
    EXPECT_FALSE(file("Tarn077.usr").contains("x="));
    EXPECT_EQ(w->Planning1->User(), QStringLiteral("Bob"));
    login("Bob", "pw");
    // Logging in again with the right password enables the grid once more.
    EXPECT_TRUE(w->Planning1->isEnabled());
}

TEST_F(PlannerWindowTest, UnreadableDayFileFailsTheLoginAndNothingCrossesToTheNewName)
{
    login("Bob", "pw");
    type(1, 1, "Bob's private");
    // A current tree node is set before the failed login, so the test can check that the tree
    // keeps Bob's node.
    w->TreeView1->setCurrentIndex(node());
    QDir().mkpath(folder.file("Eve.tpl"));  // a day file that cannot be read, whoever runs
    login("Eve", "pe");
    // The error box alone, no "Bad Password !".
    ASSERT_EQ(boxes->messages().size(), 1);
    EXPECT_EQ(boxes->messages()[0],
              QStringLiteral("Cannot open file ") + folder.file("Eve.tpl") + QLatin1Char('.'));
    // The failed login leaves Bob as the user, with his password, his cell and his tree node, and
    // the grid disabled.
    EXPECT_EQ(w->Planning1->User(), QStringLiteral("Bob"));
    EXPECT_EQ(w->Planning1->Pass(), QStringLiteral("pw"));
    EXPECT_FALSE(w->Planning1->isEnabled());
    EXPECT_EQ(w->Edit2->text(), QString());
    EXPECT_EQ(cell(1, 1), QStringLiteral("Bob's private"));
    EXPECT_EQ(node().data().toString(), QStringLiteral("Bob"));

    // Once the folder is gone, the next saves still go to Bob's file alone.
    QDir().rmdir(folder.file("Eve.tpl"));
    // Going to the 15th and back saves the shown day; the save goes to Bob.tpl, and no Eve.tpl is
    // made.
    w->Cald->setDate(QDate(2024, 12, 15));
    w->Cald->setDate(QDate(2024, 12, 14));
    EXPECT_FALSE(QFile::exists(folder.file("Eve.tpl")));
    EXPECT_EQ(file("Bob.tpl"), "1502478336#1#01#Bob's private\r\n");
    EXPECT_EQ(cell(1, 1), QStringLiteral("Bob's private"));
    login("Eve", "pe");
    // Eve's retried login succeeds and starts from an empty day.
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_TRUE(w->Planning1->isEnabled());
}

TEST_F(PlannerWindowTest, UnwritableUserFileIsReportedInsteadOfTheRefusal)
{
    // A folder under the user file's name makes that file unopenable; the login then shows the
    // open error instead of the bad-password box and leaves no user.
    QDir().mkpath(folder.file("Tarn077.usr"));
    login("Bob", "pw");
    ASSERT_EQ(boxes->messages().size(), 1);
    EXPECT_TRUE(boxes->messages()[0].startsWith(QStringLiteral("Cannot open file ")));
    EXPECT_EQ(w->Planning1->User(), QString());
    EXPECT_FALSE(w->Planning1->isEnabled());
}

TEST_F(PlannerWindowTest, EnterInTheCellEditorSavesAndShowsTheDayAgain)
{
    w->show();
    login("Bob", "pw");
    // openEditor takes row then column, so this is row 4 of column 3, saved as #3#04#.
    QLineEdit *editor = openEditor(*w->Planning1, 4, 3);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Typed");
    // Return commits the editor's text, saves the day and shows it again, all without a box.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(file("Bob.tpl"), "1502478336#3#04#Typed\r\n");
    EXPECT_EQ(cell(3, 4), QStringLiteral("Typed"));
    EXPECT_TRUE(boxes->asked().isEmpty());
}

// One calendar case: the start day, the clock's today, the button to press and the day that should
// result.
struct MonthMove {
    QDate from;
    QDate today;
    bool forward;  // else Today
    QDate expected;
};

// Runs the window fixture once for each MonthMove.
class CalendarMoves : public PlannerWindowTest, public ::testing::WithParamInterface<MonthMove> {};

TEST_P(CalendarMoves, ReachTheExpectedDay)
{
    const MonthMove m = GetParam();
    setToday(m.today);
    w->Cald->setDate(m.from);
    // SpeedButton2 moves one month forward; TodayBtn jumps to the clock's today.
    if (m.forward)
        w->SpeedButton2->click();
    else
        w->TodayBtn->click();
    EXPECT_EQ(w->Cald->date(), m.expected);
    // The grid follows the calendar to the same date.
    EXPECT_EQ(w->Planning1->date(), m.expected);
}

// 31 January moved one month forward clamps to the last day of February: the 28th in 2023 and the
// 29th in 2024. Today jumps straight to the clock's date from any start, including across a year.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarMoves,
    ::testing::Values(MonthMove{QDate(2023, 1, 31), QDate(2023, 1, 1), true, QDate(2023, 2, 28)},
                      MonthMove{QDate(2024, 1, 31), QDate(2024, 1, 1), true, QDate(2024, 2, 29)},
                      MonthMove{QDate(2025, 2, 15), QDate(2025, 3, 31), false, QDate(2025, 3, 31)},
                      MonthMove{QDate(2023, 1, 31), QDate(2024, 2, 29), false,
                                QDate(2024, 2, 29)}));

TEST_F(PlannerWindowTest, TreeClickListsADayAndListClickSwitchesItsState)
{
    login("Bob", "pw");
    type(2, 3, "Report");
    type(1, 5, "Meet");
    w->SpeedButton3->click();  // Refresh shows only what is in the file
    // The typed cells are not saved yet, so the tree rebuilt from the file has no year under the
    // user node.
    EXPECT_EQ(children(node()), 0);
    // Moving to the 20th saves both typed cells, so the 14th becomes the first day node.
    w->Cald->setDate(QDate(2024, 12, 20));
    clickNode(node({0, 0, 0}));
    ASSERT_EQ(listRows(), 2);
    EXPECT_EQ(listIndex(0).data().toString(), QStringLiteral("Meet"));  // by Activity

    // A list click toggles the selected row, so the row is selected first. Row 1 is Report, since
    // the list is ordered by Activity and Meet comes first; its line gains the trailing # done
    // mark.
    w->ListView1->selectionModel()->select(listIndex(1),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Q_EMIT w->ListView1->clicked(listIndex(1));
    EXPECT_EQ(file("Bob.tpl"), "1502478336#1#05#Meet\r\n1502478336#2#03#Report#\r\n");
    // The toggled row's state role now reads 1, meaning done.
    EXPECT_EQ(listIndex(1).data(TPlanning::StateIndexRole).toInt(), 1);

    // A caption edited in place changes the list alone, which keeps its order.
    w->ListView1->model()->setData(listIndex(1), QStringLiteral("A report"));
    EXPECT_EQ(listIndex(0).data().toString(), QStringLiteral("A report"));
    EXPECT_EQ(file("Bob.tpl"), "1502478336#1#05#Meet\r\n1502478336#2#03#Report#\r\n");

    clickNode(node({0}));  // a year lists nothing
    EXPECT_EQ(listRows(), 0);
}

TEST_F(PlannerWindowTest, ClearEmptiesTheCellsAndTheNextSaveDeletesThem)
{
    // Going to the 15th and back saves "a" and shows it again, so Clear acts on a cell that is
    // already in the file.
    login("Bob", "pw");
    type(1, 1, "a");
    w->Cald->setDate(QDate(2024, 12, 15));
    w->Cald->setDate(QDate(2024, 12, 14));
    w->ColorSpeedButton1->click();
    EXPECT_EQ(cell(1, 1), QString());
    // The next save writes the cleared day, which removes its only line and leaves the file empty.
    w->Cald->setDate(QDate(2024, 12, 15));
    EXPECT_EQ(file("Bob.tpl"), QByteArray());
}

}  // namespace

namespace {

TEST_F(PlannerWindowTest, SplitterDragWidensTheTreeAndNarrowsTheList)
{
    w->show();
    // Pressing at x 2 and moving to x 32 drags the splitter 30 pixels right: the tree widens from
    // 150 to 180, and the list starts at 183 and narrows from 425 to 395.
    QTest::mousePress(w->Splitter1, Qt::LeftButton, {}, QPoint(2, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(32, 50), w->Splitter1->mapToGlobal(QPointF(32, 50)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->Splitter1, &move);
    QTest::mouseRelease(w->Splitter1, Qt::LeftButton, {}, QPoint(2, 50));
    EXPECT_EQ(w->TreeView1->geometry(), QRect(2, 2, 180, 172));
    EXPECT_EQ(w->ListView1->geometry(), QRect(183, 2, 395, 172));
    EXPECT_EQ(w->Splitter1->x(), 180);
}

}  // namespace

namespace {

TEST_F(PlannerWindowTest, EnterPressesTheFocusedButtonElseEnter)
{
    w->show();
    setToday(QDate(2024, 12, 20));
    // Return on a focused button presses that button: TodayBtn jumps to the clock's 20th and no
    // login runs.
    QTest::keyClick(w->TodayBtn, Qt::Key_Return);
    EXPECT_EQ(w->Cald->date(), QDate(2024, 12, 20));
    EXPECT_TRUE(boxes->asked().isEmpty());
    // Return in the password box presses Enter; with an empty name the login is refused with the
    // bad-password text.
    QTest::keyClick(w->Edit2, Qt::Key_Return);  // no name: refused
    EXPECT_EQ(boxes->messages(), QStringList{"Bad Password !"});
}

TEST_F(PlannerWindowTest, TheKeyboardLeavesTheGridAndEscapeClosesThePlanner)
{
    w->show();
    w->activateWindow();
    // Focus checks are valid only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(w->Edit1->hasFocus()) << "the planner does not start at the User box";
    login("Bob", "pw");
    // True when the focus is the grid itself or any widget inside it, such as its cell editor.
    auto inGrid = [&] {
        QWidget *f = QApplication::focusWidget();
        return f && (f == w->Planning1 || w->Planning1->isAncestorOf(f));
    };
    // Tab, Shift+Tab and Ctrl+Tab each leave the grid's open cell.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Tab, Qt::ControlModifier}};
    for (const auto &way : ways) {
        // Each key starts from a freshly opened editor in the same cell, since the previous key
        // moved focus away.
        QLineEdit *editor = openEditor(*w->Planning1, 2, 1);
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        ASSERT_TRUE(inGrid());
        QTest::keyClick(editor, way.key, way.modifiers);
        EXPECT_FALSE(inGrid()) << "key " << way.key << " modifiers " << way.modifiers;
        // Focus must stay inside the planner, not leave the window.
        EXPECT_TRUE(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()));
    }
    // "Clear day Entries" is a stop of the Tab order.
    EXPECT_TRUE(w->ColorSpeedButton1->focusPolicy() & Qt::TabFocus);

    // Escape in a cell closes the planner, as in every window that closes.
    QLineEdit *editor = openEditor(*w->Planning1, 3, 2);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // Escape in a cell editor hides the planner instead of only closing the editor.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    // Shown again, the keyboard starts at the User box.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(w->Edit1->hasFocus());
}

}  // namespace

TEST_F(PlannerWindowTest, CalendarListAndCellEditorFitInEnglishAndGerman)
{
    // Each locale gets a newly made planner, created after the default locale is set.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        TMainFormer planner;
        planner.show();
        planner.Cald->setDate(QDate(2026, 5, 1));  // a month that spans six weeks

        // Every day and day name lies whole in the calendar's box.
        auto *days = planner.Cald->findChild<QTableView *>();
        ASSERT_NE(days, nullptr);
        const QFontMetrics fm(days->font());
        const QRect box = days->viewport()->rect();
        for (int r = 0; r < days->model()->rowCount(); ++r)
            for (int c = 0; c < days->model()->columnCount(); ++c) {
                const QModelIndex i = days->model()->index(r, c);
                const QRect cell = days->visualRect(i);
                const QString text = i.data().toString();
                EXPECT_TRUE(box.contains(cell)) << r << "," << c;
                // Each day cell must fit its text with 6 pixels to spare and the font's full
                // height, and lie wholly inside the viewport.
                EXPECT_LE(fm.horizontalAdvance(text) + 6, cell.width()) << text.toStdString();
                EXPECT_LE(fm.height(), cell.height()) << text.toStdString();
            }
        // A click on a day of the sixth week picks it without scrolling the table.
        const QModelIndex last = days->model()->index(6, 6);
        const QRect first = days->visualRect(days->model()->index(1, 0));
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(last).center());
        EXPECT_EQ(planner.Cald->date(), QDate(2026, 6, 6));
        // Row 1 keeps its place after the click, so the table did not scroll.
        EXPECT_EQ(days->visualRect(days->model()->index(1, 0)), first);

        // The list's Date column holds a whole date; its header does not re-sort the list.
        const QFontMetrics listFm(planner.ListView1->font());
        // The Date column fits the locale's short date, and Activity and Date together always take
        // 280 pixels, so a wider date narrows Activity.
        EXPECT_GE(planner.ListView1->columnWidth(1),
                  listFm.horizontalAdvance(
                      locale.toString(QDate(2026, 12, 17), QLocale::ShortFormat)));
        EXPECT_EQ(planner.ListView1->columnWidth(0) + planner.ListView1->columnWidth(1), 220 + 60)
            << "Activity gives the room";
        auto *header = planner.ListView1->header();
        // Clicking the Date header leaves the sort indicator on Activity, column 0.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        EXPECT_EQ(header->sortIndicatorSection(), 0);

        // The login labels end before their boxes, with room for the German words.
        const QFontMetrics labelFm(planner.Pass->font());
        for (QLabel *label : {planner.User, planner.Pass}) {
            EXPECT_LT(label->geometry().right(), planner.Edit1->geometry().left());
            EXPECT_GT(label->geometry().left(), planner.Planning1->geometry().right());
            // Kennwort sets the label width that both labels must allow.
            EXPECT_GE(label->contentsRect().width(),
                      labelFm.horizontalAdvance(QStringLiteral("Kennwort")));
        }

        // The cell editor keeps to its cell however long the text.
        planner.Edit1->setText(QStringLiteral("Bob"));
        planner.Edit2->setText(QStringLiteral("pw"));
        planner.EnterBtn->click();
        // Does what the fixture's openEditor does, on this local planner: select row 2, column 1,
        // flush the old editor's deferred delete, and fetch the new editor.
        planner.Planning1->setCurrentCell(2, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *editor = planner.Planning1->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("A rather long text for one cell"));
        // Long text must not widen the editor past column 1.
        EXPECT_LE(editor->width(), planner.Planning1->columnWidth(1));
    }
}
