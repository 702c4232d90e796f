// The main screen: drawing a menu (also when a line is bad), the edit key hand-over
// and the clock caption.
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/menus/core/clockcaption.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/menus/core/menufile.h"
#include "platform/core/apperror.h"
#include "platform/core/clocksource.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/processstarter.h"
#include "platform/core/screen.h"
#include "platform/core/secondtimer.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {
// Encodes an 8 by 8 picture of one colour as BMP bytes in memory, for the picture files that SetUp
// writes.
QByteArray bmpBytes(QColor c)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(c);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return out;
}

class MainScreen : public testing::Test {
protected:
    // Writes both pictures into the scratch folder and keeps their full paths in red and blue.
    void SetUp() override
    {
        red = dir.write(QStringLiteral("red.bmp"), bmpBytes(Qt::red));
        blue = dir.write(QStringLiteral("blue.bmp"), bmpBytes(Qt::blue));
    }
    // A start menu with pictures on gadgets 1 and 2, then the screen that loads it.
    std::unique_ptr<TMainForm> startWith(const MenuFixture &menu)
    {
        // The screen looks for ConFigs/Main.ini under the stored program folder and loads it while
        // it is built, so the folder and the file must exist before make_unique runs.
        programfolder::store(dir.path());
        dir.write(QStringLiteral("ConFigs/Main.ini"), menu.bytes());
        return std::make_unique<TMainForm>();
    }
    // Positions 0 and 1 put the picture on different sides: gadget 2, at 1, ends up with the
    // picture on the right. Gadget 1 also gets a named font face.
    MenuFixture pictured() const
    {
        MenuFixture m;
        m.set(1, MenuTable::GraphicPath, red.toUtf8()).set(1, MenuTable::GraphicPosition, "0");
        m.set(2, MenuTable::GraphicPath, red.toUtf8()).set(2, MenuTable::GraphicPosition, "1");
        m.set(1, MenuTable::FontName, "Serif Face");
        return m;
    }
    ProgramStateScope state;
    ScratchFolder dir;
    // A fixed screen size makes the full-screen geometry and every gadget position a known number.
    SeamOverride<screeninfo::Source> screenSize{screeninfo::seam(),
                                                [] { return QSize(1024, 768); }};
    ScriptedDialogs boxes;
    QString red, blue;
};
}  // namespace

TEST_F(MainScreen, DrawsTheStartMenuFullScreen)
{
    // Colour numbers keep red in the low byte: decimal 255 becomes the red face, and $FF0000, read
    // as hexadecimal, becomes the blue font.
    auto screen = startWith(
        pictured().set(5, MenuTable::BackColour, "255").set(5, MenuTable::FontColour, "$FF0000"));
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(screen->titlePanel(1)->text(), QStringLiteral("Title 1"));
    EXPECT_EQ(screen->gadget(5)->text(), QStringLiteral("G5"));
    EXPECT_EQ(screen->gadget(5)->faceColor(), QColor(Qt::red));
    EXPECT_EQ(screen->gadget(5)->fontColor(), QColor(Qt::blue));
    EXPECT_FALSE(screen->gadget(1)->glyph().isNull());
    EXPECT_EQ(screen->gadget(2)->layout(), TColorSpeedButton::Layout::GlyphRight);
    // Column 3 starts at 417, row 14 lies at 56 + 13 * 34.
    EXPECT_EQ(screen->gadget(42)->geometry(), QRect(417, 498, 161, 33));
    // A screen reader says the caption and the column.
    EXPECT_EQ(screen->gadget(20)->accessibleName(), QStringLiteral("G20"));
    // Gadget 20 lies in column 2, which holds gadgets 15 to 28 at 14 gadgets a column.
    EXPECT_EQ(screen->gadget(20)->accessibleDescription(), QStringLiteral("Column 2: Title 2"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(MainScreen, BadNumberStopsDrawingAndKeepsTheRestAsBefore)
{
    auto screen = startWith(pictured());
    const QString oldFace = screen->gadget(1)->font().family();

    // Gadget 2's back colour is not a number; gadget 1 loses its picture in the new menu.
    MenuFixture next;
    next.set(1, MenuTable::BackColour, "255")
        .set(2, MenuTable::BackColour, "Blue!")
        .set(2, MenuTable::GadgetName, "New 2");
    next.set(3, MenuTable::GadgetName, "New 3").line(450, "New title");
    LoadMenuFile(dir.write(QStringLiteral("next.ini"), next.bytes()));
    // ShowMenu draws the titles, then the gadgets in order, and throws at the first bad number.
    // Gadget 1 takes its new red face and gadget 2 its new name before gadget 2's colour fails,
    // while gadget 3 keeps its old caption.
    EXPECT_THROW(screen->ShowMenu(), AppError);

    EXPECT_EQ(screen->titlePanel(1)->text(), QStringLiteral("New title"));
    EXPECT_EQ(screen->gadget(1)->faceColor(), QColor(Qt::red));
    EXPECT_EQ(screen->gadget(2)->text(), QStringLiteral("New 2"));
    EXPECT_EQ(screen->gadget(3)->text(), QStringLiteral("G3"));  // not reached
    EXPECT_FALSE(screen->gadget(1)->glyph().isNull());           // graphics untouched
    EXPECT_EQ(screen->gadget(1)->font().family(), oldFace);      // empty face keeps it
    // The table still switches to the new file even though drawing it failed.
    EXPECT_EQ(menuTable().path(), dir.file(QStringLiteral("next.ini")));
}

// Position 2 clears a picture, as gadget 1 shows when its new line holds the fixture's default 2.
// Any other number, such as 7, leaves the old picture and its side in place.
TEST_F(MainScreen, GraphicPositionsTwoClearsOthersKeep)
{
    auto screen = startWith(pictured());
    MenuFixture next;
    next.set(2, MenuTable::GraphicPosition, "7");
    LoadMenuFile(dir.write(QStringLiteral("next.ini"), next.bytes()));
    screen->ShowMenu();
    EXPECT_TRUE(screen->gadget(1)->glyph().isNull());
    EXPECT_FALSE(screen->gadget(2)->glyph().isNull());
    EXPECT_EQ(screen->gadget(2)->layout(), TColorSpeedButton::Layout::GlyphRight);
}

// Drawing stops at the first picture that cannot be read. A missing file is named in full in the
// message, a file that is not a bitmap gets a fixed text, and gadget 4's picture, which comes
// after it, is never loaded.
TEST_F(MainScreen, PictureErrorsNameTheFileAndStopThere)
{
    auto screen = startWith(MenuFixture());
    const struct {
        QByteArray path;
        QString message;
    } cases[] = {
        {dir.file(QStringLiteral("gone.bmp")).toUtf8(),
         QStringLiteral("Cannot open file ") + dir.file(QStringLiteral("gone.bmp"))},
        {dir.write(QStringLiteral("text.bmp"), "not a picture").toUtf8(),
         QStringLiteral("Bitmap image is not valid")},
    };
    for (const auto &c : cases) {
        MenuFixture next;
        next.set(3, MenuTable::GraphicPath, c.path).set(3, MenuTable::GraphicPosition, "0");
        next.set(4, MenuTable::GraphicPath, blue.toUtf8()).set(4, MenuTable::GraphicPosition, "0");
        LoadMenuFile(dir.write(QStringLiteral("next.ini"), next.bytes()));
        try {
            screen->ShowMenu();
            ADD_FAILURE() << "no error for " << c.path.constData();
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Gadget 4 had no picture in the start menu, so a null glyph shows the draw did not reach
        // it.
        EXPECT_TRUE(screen->gadget(4)->glyph().isNull());
    }
}

TEST_F(MainScreen, StartMenuErrorsAreReportedAndMissingMenuEndsTheProgram)
{
    // While the screen is being built, a bad number is shown in a box rather than thrown, and the
    // program goes on.
    auto screen = startWith(MenuFixture().set(1, MenuTable::FontColour, ""));
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("'' is not a valid integer value.")});
    EXPECT_FALSE(programEndRequested());

    ScratchFolder empty;
    // This folder has no ConFigs/Main.ini, so the second screen cannot find its start menu; it
    // says so under the Saying caption and asks for the program to end.
    programState().programFolder = empty.path();
    TMainForm second;
    ASSERT_EQ(boxes.asked().size(), 2);
    EXPECT_EQ(boxes.asked()[1].text,
              QStringLiteral("Were off on a great strat here I can`t find the Main.ini?"));
    EXPECT_EQ(boxes.asked()[1].caption, QStringLiteral("Quorvel Start, Saying!"));
    EXPECT_TRUE(programEndRequested());
}

TEST_F(MainScreen, KeyHeldWhileClickingHandsTheGadgetToTheEditor)
{
    auto screen = startWith(MenuFixture());
    QWidget editor;
    windowSet().Form2.setStandIn(&editor);
    screen->show();

    // Shift goes down and comes up again, so it is not held at the click.
    QTest::keyPress(screen.get(), Qt::Key_Shift);
    QTest::keyRelease(screen.get(), Qt::Key_Shift, Qt::NoModifier, -1);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(), true);
    QTest::keyPress(screen.get(), Qt::Key_A);
    QCoreApplication::sendEvent(screen.get(), &repeatRelease);  // auto-repeat is no release
    // A is still down at the click, so the click hands gadget 20 to the editor instead of acting
    // on it, and the key flag is cleared afterwards.
    QTest::mouseClick(screen->gadget(20), Qt::LeftButton);
    EXPECT_EQ(editstate::editedGadgetNumber(), 20);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editstate::editKeyFlag(), 0);
}

TEST_F(MainScreen, BackFromTheEditorTheKeyboardRestsOnTheEditedGadget)
{
    auto screen = startWith(MenuFixture());
    screen->show();
    // Showing the screen puts the keyboard on gadget 1 first.
    ASSERT_EQ(screen->focusWidget(), screen->gadget(1));
    screen->setEnabled(false);  // as while the editor is shown
    screen->setEnabled(true);
    // The edited gadget's number brings the focus back once the screen is usable again.
    screen->takeBackFocus(20);
    EXPECT_EQ(screen->focusWidget(), screen->gadget(20));
    screen->takeBackFocus(0);  // no gadget was edited: the keyboard stays where it is
    EXPECT_EQ(screen->focusWidget(), screen->gadget(20));
}

// For each key, the key is held on gadget 1 while gadget 20 is clicked. The click opens the
// editor, and letting the key go afterwards must not start gadget 1's program, hide the screen or
// move the focus down.
TEST_F(MainScreen, AGadgetKeyHeldWhileClickingEditsAndDoesNotActWhenLetGo)
{
    // Gadget 1 starts a program; the focus rests on it, where Space or Enter would start it.
    const QString program = dir.write(QStringLiteral("tool"), "x");
    auto screen = startWith(MenuFixture()
                                .set(1, MenuTable::StartMode, "Run")
                                .set(1, MenuTable::FilesPath, program.toUtf8()));
    QStringList started;
    const SeamOverride starter(processstarter::seam(),
                               [&](const QString &p, const QString &) {
                                   started << p;
                                   return true;
                               });
    const QString savedCwd = QDir::currentPath();
    QWidget editor, box;
    windowSet().Form2.setStandIn(&editor);
    windowSet().Form1.setStandIn(&box);
    screen->show();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down, Qt::Key_F2}) {
        editor.hide();
        // The edited gadget is cleared each round, so the check below reads only this round's
        // click.
        editstate::editedGadgetNumber() = 0;
        screen->gadget(1)->setFocus();
        QTest::keyPress(screen->gadget(1), key);
        QTest::mouseClick(screen->gadget(20), Qt::LeftButton);
        EXPECT_EQ(editstate::editedGadgetNumber(), 20) << key;
        EXPECT_TRUE(editor.isVisible()) << key;
        QTest::keyRelease(screen->gadget(1), key);
        EXPECT_TRUE(screen->isVisible()) << key;
        EXPECT_NE(screen->focusWidget(), screen->gadget(2)) << key << ": Down moved on";
        EXPECT_EQ(editstate::editKeyFlag(), 0) << key;
    }
    EXPECT_TRUE(started.isEmpty());

    // Let go without a click, the key does what it does, once it is let go.
    editor.hide();
    // Return does nothing on the press; the program starts on the release.
    QTest::keyPress(screen->gadget(1), Qt::Key_Return);
    EXPECT_TRUE(started.isEmpty());
    QTest::keyRelease(screen->gadget(1), Qt::Key_Return);
    // The Run moved the process to the program's folder, so the saved folder is put back before
    // the checks.
    QDir::setCurrent(savedCwd);
    EXPECT_EQ(started.size(), 1);
    // After a Run the main screen hides and the editor stays closed.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(MainScreen, EveryWayOfClosingShowsTheControlBoxAgain)
{
    auto screen = startWith(MenuFixture());
    QWidget box;
    windowSet().Form1.setStandIn(&box);
    // The close button, and a close from outside (the window manager's Alt+F4).
    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(screen->closeButton(), Qt::LeftButton); },
        [&] { screen->close(); },
    };
    for (const auto &closeIt : ways) {
        // The box is shown first; showing the main screen hides it again, as the check below
        // expects.
        box.show();
        screen->show();
        EXPECT_FALSE(box.isVisible());
        closeIt();
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(screen->isVisible());
    }
}

TEST_F(MainScreen, CaptionClockRunsOnlyWhileShownAndShowsTheTimeAtOnce)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(15, 7, 0));
    // A fixed clock makes the caption a known text, which is compared with clockCaption for the
    // same moment.
    const SeamOverride clock(clocksource::seam(), [when] { return when; });
    auto screen = startWith(MenuFixture());
    auto *timer = screen->findChild<SecondTimer *>();
    ASSERT_NE(timer, nullptr);
    // The timer ticks only while the screen is shown, and showing sets the caption at once instead
    // of waiting for the first tick.
    EXPECT_FALSE(timer->isActive());
    screen->show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(screen->clockLabel()->text(), clockCaption(when));
    screen->hide();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MainScreen, KeyboardMovesAmongTheGadgetsAndActsAsTheMouseDoes)
{
    MenuFixture other;
    other.line(450, "Other menu");
    const QString otherPath = dir.write(QStringLiteral("other.ini"), other.bytes());
    auto screen = startWith(MenuFixture()
                                .set(16, MenuTable::StartMode, "Menu")
                                .set(16, MenuTable::FilesPath, otherPath.toUtf8()));
    QWidget editor, box;
    windowSet().Form2.setStandIn(&editor);
    windowSet().Form1.setStandIn(&box);
    screen->show();
    ASSERT_EQ(screen->focusWidget(), screen->gadget(1));
    auto press = [&](Qt::Key key) { QTest::keyClick(screen->focusWidget(), key); };
    auto focused = [&] {
        // Gives the number, 1 to 56, of the gadget that has the keyboard, or 0 if none has it.
        for (int n = 1; n <= 56; ++n)
            if (screen->gadget(n)->hasFocus() || screen->focusWidget() == screen->gadget(n))
                return n;
        return 0;
    };

    // Column by column, stopping at the menu's edges.
    const struct {
        Qt::Key key;
        int from, to;
    } moves[] = {{Qt::Key_Up, 1, 1},     {Qt::Key_Left, 1, 1},    {Qt::Key_Down, 1, 2},
                 {Qt::Key_Right, 2, 16}, {Qt::Key_Left, 16, 2},   {Qt::Key_Down, 14, 15},
                 {Qt::Key_Up, 15, 14},   {Qt::Key_Right, 43, 43}, {Qt::Key_Down, 56, 56}};
    // Moves stay within a column until its end: Down from 14 goes to 15, the top of column 2, and
    // Right from 2 jumps 14 gadgets to 16. Up and Left at the first gadget, Down at 56 and Right
    // in the last column leave the focus where it is.
    for (const auto &m : moves) {
        screen->gadget(m.from)->setFocus();
        press(m.key);
        EXPECT_EQ(focused(), m.to) << "key " << m.key << " from " << m.from;
    }
    EXPECT_EQ(editstate::editKeyFlag(), 0) << "moving is no key held for a click";

    // F2 is the keyboard's click with a key held; Enter the plain click.
    screen->gadget(20)->setFocus();
    // F2 hands the focused gadget to the editor, as a click with a key held would.
    press(Qt::Key_F2);
    EXPECT_EQ(editstate::editedGadgetNumber(), 20);
    EXPECT_TRUE(editor.isVisible());
    screen->gadget(16)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(screen->titlePanel(1)->text(), QStringLiteral("Other menu"));

    // Escape closes the screen, which brings the box back.
    press(Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MainScreen, RunGadgetStepsBackToTheControlBox)
{
    const QString program = dir.write(QStringLiteral("tool"), "x");
    auto screen = startWith(MenuFixture()
                                .set(1, MenuTable::StartMode, "Run")
                                .set(1, MenuTable::FilesPath, program.toUtf8()));
    QWidget box;
    // The box is up and the main screen gone before the program starts.
    bool steppedBackFirst = false;
    // The seam runs at the moment of the start, so it records whether the screen had already
    // stepped back to the box.
    const SeamOverride starter(processstarter::seam(), [&](const QString &, const QString &) {
        steppedBackFirst = box.isVisible() && !screen->isVisible();
        return true;
    });
    const QString savedCwd = QDir::currentPath();
    windowSet().Form1.setStandIn(&box);
    screen->show();
    QTest::mouseClick(screen->gadget(1), Qt::LeftButton);
    // Restores the folder that the Run moved the process to.
    QDir::setCurrent(savedCwd);
    EXPECT_TRUE(steppedBackFirst);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(screen->isVisible());
}

TEST(ClockCaption, TwelveHourClockWithLocaleNames)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate d(2024, 3, 5);
    // The hour has no leading zero and runs 12, 1, ..., 11: 15:07 becomes "3:07: PM", noon becomes
    // "12:00: PM" and half past midnight becomes "12:30: AM".
    EXPECT_EQ(clockCaption(QDateTime(d, QTime(15, 7)), english),
              QStringLiteral("05,Mar,2024  3:07: PM"));
    EXPECT_EQ(clockCaption(QDateTime(d, QTime(12, 0)), english),
              QStringLiteral("05,Mar,2024  12:00: PM"));
    EXPECT_EQ(clockCaption(QDateTime(d, QTime(0, 30)), english),
              QStringLiteral("05,Mar,2024  12:30: AM"));
    // The separator comes from the locale, so Finnish gives a full stop.
    EXPECT_EQ(timeSeparator(QLocale(QLocale::Finnish, QLocale::Finland)), QStringLiteral("."));
}
