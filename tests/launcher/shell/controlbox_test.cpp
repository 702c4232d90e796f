// The control box: widening and narrowing, the buttons, the screen check, the notes
// editor button, the stored place, clicks on the disabled box, dragging, and the window
// a second start brings forward, and the first showing.
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/shell/controlbox.h"
#include "launcher/shell/frontwindow.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/processstarter.h"
#include "platform/core/screen.h"
#include "platform/ui/tickingclock.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {
class ControlBox : public testing::Test {
protected:
    void SetUp() override { programfolder::store(dir.path()); }
    // The positions file lives in the scratch folder, so each test starts without one unless it
    // writes one.
    QString prefs() const { return dir.file(QStringLiteral("quorvel-prefs.ini")); }

    ProgramStateScope state;
    ScratchFolder dir;
    ScriptedDialogs boxes;
    QStringList started;
    SeamOverride<screeninfo::Source> screenSize{screeninfo::seam(),
                                                [] { return QSize(1024, 768); }};
    // Records the full program path instead of starting a process, and reports success.
    SeamOverride<processstarter::Starter> starter{processstarter::seam(),
                                                  [this](const QString &program, const QString &) {
                                                      started << program;
                                                      return true;
                                                  }};
};
}  // namespace

TEST_F(ControlBox, ClockTogglesAndEveryButtonCollapsesFirst)
{
    // The box starts narrow, 65 wide, and Panel1Click toggles between 65 and 132.
    TForm1 box(prefs());
    QWidget mainScreen;
    // Button 3 shows the main screen, so a plain widget stands in for it here.
    windowSet().MainForm.setStandIn(&mainScreen);
    EXPECT_EQ(box.width(), 65);
    box.Panel1Click();
    EXPECT_EQ(box.width(), 132);
    EXPECT_TRUE(box.expanded());
    box.Panel1Click();
    EXPECT_EQ(box.width(), 65);
    EXPECT_FALSE(box.expanded());

    // A button collapses also when the flag was already clear.
    box.show();
    QTest::mouseClick(box.button(3), Qt::LeftButton);
    EXPECT_EQ(box.width(), 65);
    // Button 3 showed the main screen, and the box is still narrow.
    EXPECT_TRUE(mainScreen.isVisible());
    box.Panel1Click();
    QTest::mouseClick(box.button(3), Qt::LeftButton);
    EXPECT_EQ(box.width(), 65);
    EXPECT_FALSE(box.expanded());
}

TEST_F(ControlBox, KeyboardReachesTheClockAndTheFiveButtons)
{
    TForm1 box(prefs());
    QWidget mainScreen;
    windowSet().MainForm.setStandIn(&mainScreen);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QWidget *clock = box.focusWidget();
    ASSERT_NE(clock, nullptr);
    // The box's first focus is the clock.
    EXPECT_STREQ(clock->metaObject()->className(), "TTickingClock");

    QTest::keyClick(clock, Qt::Key_Space);
    EXPECT_TRUE(box.expanded());
    QTest::keyClick(clock, Qt::Key_Return);
    EXPECT_FALSE(box.expanded());

    // Tab goes round the clock and the buttons in reading order; the narrow box widens.
    const int order[] = {1, 3, 5, 2, 4};
    for (int n : order) {
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(box.focusWidget(), box.button(n));
        EXPECT_TRUE(box.expanded());
    }
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box.focusWidget(), clock);

    box.button(3)->setFocus(Qt::TabFocusReason);
    // Both Enter and Space on a focused button press it. The press shows the main screen and
    // narrows the box.
    QTest::keyClick(box.button(3), Qt::Key_Enter);
    EXPECT_TRUE(mainScreen.isVisible());
    EXPECT_FALSE(box.expanded());
    mainScreen.hide();
    QTest::keyClick(box.button(3), Qt::Key_Space);
    EXPECT_TRUE(mainScreen.isVisible());
}

TEST_F(ControlBox, HintsAreTheButtonNames)
{
    TForm1 box(prefs());
    const QStringList hints{QStringLiteral("Alarm"), QStringLiteral("Screen Blanker"),
                            QStringLiteral("Main Screen"), QStringLiteral("Jotterly"),
                            QStringLiteral("Planner")};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(box.button(n)->toolTip(), hints[n - 1]);
}

// The box's first showing puts its panels up after the window and names them for
// assistive technology then; they stay up when the box is hidden and shown again.
TEST_F(ControlBox, ShownBoxHasItsPanelsAndTheirAccessibleTexts)
{
    TForm1 box(prefs());
    auto *clock = box.findChild<TTickingClock *>();
    // The second round checks that the panels and their texts survive a hide and a show.
    for (int round = 0; round < 2; ++round) {
        box.show();
        EXPECT_TRUE(clock->isVisible());
        EXPECT_EQ(clock->accessibleName(), QStringLiteral("Clock"));
        EXPECT_EQ(clock->accessibleDescription(), QStringLiteral("Shows or hides the buttons"));
        for (int n = 1; n <= 5; ++n) {
            EXPECT_TRUE(box.button(n)->isVisible()) << n;
            EXPECT_EQ(box.button(n)->accessibleName(), box.button(n)->hint()) << n;
            EXPECT_EQ(box.button(n)->accessibleDescription(), box.button(n)->hint()) << n;
        }
        box.hide();
    }
}

TEST_F(ControlBox, ScreenCheckAtTheEdges)
{
    const struct {
        QSize screen;
        bool ends;
    } cases[] = {{{800, 600}, false}, {{799, 600}, true}, {{800, 599}, true}};
    for (const auto &c : cases) {
        const SeamOverride caseSize(screeninfo::seam(), [s = c.screen] { return s; });
        // A fresh state for each case, so an end request from one case cannot show in the next.
        const ProgramStateScope fresh;
        boxes.clear();
        TForm1 box(prefs());
        const bool asked = boxes.messages().contains(
            QStringLiteral("Quorvel Start needs Screen Mode to be 800x600."));
        EXPECT_EQ(asked, c.ends) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(programEndRequested(), c.ends) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST_F(ControlBox, NotesEditorButtonStartsItOrSaysWhereItShouldBe)
{
    TForm1 box(prefs());
    // With no Jotterly file in the program folder, the click only shows where the file should be.
    box.ColorSpeedButton4Click();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(
        boxes.messages(),
        QStringList{QStringLiteral(
            "I Can`t find Jotterly.Exe File, It should be in the same Dir as QuorvelStart.!")});

#ifndef Q_OS_WIN
    // Once a Jotterly script is in the program folder, each click starts it by its full path. A
    // second click starts it again.
    const QString notes = dir.write(QStringLiteral("Jotterly"), "#!/bin/sh\n");
    box.ColorSpeedButton4Click();
    box.ColorSpeedButton4Click();
    EXPECT_EQ(started, QStringList({notes, notes}));
#endif
}

TEST_F(ControlBox, PlaceIsCentredFirstAndStoredOnlyByExit)
{
    {
        TForm1 box(prefs());
        // The first place centres a 130 by 67 frame: (1024 - 130) / 2 = 447 and (768 - 67) / 2 =
        // 350.
        EXPECT_EQ(box.pos(), QPoint((1024 - 130) / 2, (768 - 67) / 2));
        box.Panel1Click();
        box.move(10, 20);
        // Exit stores the box as it is at that moment: widened to 132, at 10,20.
        box.Exit1Click();
    }
    // The inner scope has already destroyed the box, so this reads what Exit wrote.
    const QByteArray stored = dir.read(QStringLiteral("quorvel-prefs.ini"));
    EXPECT_TRUE(stored.contains("[Values]\r\nWidth=132\r\nHeight=67\r\nLeft=10\r\nTop=20"))
        << stored.constData();

    TForm1 again(prefs());
    EXPECT_EQ(again.pos(), QPoint(10, 20));
    // The stored place comes back, but the box starts narrow although it was stored at 132 wide.
    EXPECT_EQ(again.width(), 65);
    EXPECT_FALSE(again.expanded());
}

TEST_F(ControlBox, PlaceOffEveryScreenComesBackWhollyOnItAndTheFileStaysAsWritten)
{
    const QByteArray written("[Values]\r\nLeft=5000\r\nTop=4000\r\n");
    dir.write(QStringLiteral("quorvel-prefs.ini"), written);
    TForm1 box(prefs());
    // Left=5000 and Top=4000 are pulled back to 1024 - 130 = 894 and 768 - 67 = 701. The whole
    // frame then lies on the 1024 by 768 screen.
    EXPECT_EQ(box.pos(), QPoint(1024 - 130, 768 - 67));
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(box.frameGeometry()));
    // The corrected place is not written back to the file.
    EXPECT_EQ(dir.read(QStringLiteral("quorvel-prefs.ini")), written);
}

TEST_F(ControlBox, ExitTellsWhenThePlaceCannotBeStored)
{
    // The position file's folder cannot be made: a file stands in its way.
    dir.write(QStringLiteral("blocker"), "x");
    const QString blocked = dir.file(QStringLiteral("blocker/quorvel-prefs.ini"));
    // "blocker" is a file, so no folder of that name can be made under it.
    TForm1 box(blocked);
    box.Exit1Click();
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].text, QStringLiteral("Cannot create file %1.").arg(blocked));
    // Exactly one message, with the full path and a Stop icon.
    EXPECT_EQ(boxes.asked()[0].icon, BoxIcon::Stop);
}

TEST_F(ControlBox, DamagedPositionFileGivesTheDefaultsSilently)
{
    dir.write(QStringLiteral("quorvel-prefs.ini"),
              QByteArray("[Values]\nWidth=wide\nLeft=\x01\xff\nTop=5\n"));
    TForm1 box(prefs());
    // A Width or Left that is no number falls back to the default, so left is centred at 447. The
    // readable Top=5 is still used, and lines ending in a bare LF are read as well.
    EXPECT_EQ(box.pos(), QPoint((1024 - 130) / 2, 5));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(ControlBox, AlwaysOnTopFlipsWithoutMovingTheBox)
{
    TForm1 box(prefs());
    box.show();
    const QRect before = box.geometry();
    // The box starts always on top, with its menu item checked.
    EXPECT_TRUE(box.alwaysOnTopItem()->isChecked());
    EXPECT_TRUE(box.alwaysOnTop());
    box.alwaysOnTopItem()->trigger();
    EXPECT_FALSE(box.alwaysOnTop());
    EXPECT_TRUE(box.isVisible());
    // Flipping the setting leaves the box shown and its geometry unchanged.
    EXPECT_EQ(box.geometry(), before);
    box.alwaysOnTopItem()->trigger();
    EXPECT_TRUE(box.alwaysOnTop());
}

TEST_F(ControlBox, TheDisabledBoxTakesNoClicksAndOnlyTheBareStripDrags)
{
    TForm1 box(prefs());
    box.show();
    auto *clock = box.findChild<TTickingClock *>();
    QWidget *panel = clock->parentWidget();

    // The margin around the clock, while the alarm dialog or about box disables the box.
    // (Sent as the window system sends them: QTest leaves a disabled widget alone.)
    box.setEnabled(false);
    // The press and release are sent straight to the panel and the clock while the box is
    // disabled. The width staying at 65 shows that neither widened it.
    for (QWidget *w : {panel, static_cast<QWidget *>(clock)}) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    EXPECT_EQ(box.width(), 65);
    box.setEnabled(true);
    // Once enabled, a click on the panel margin at 2,2 widens the box to 132.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(box.width(), 132);
    box.Panel1Click();

    // A press on the clock is the clock's: the box stays put.
    const QPoint place = box.pos();
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&box, QPoint(60, 60));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(box.pos(), place);
    // The strip above the clock moves it (here, with no window manager, by itself).
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(30, 3));
    QTest::mouseMove(&box, QPoint(60, 33));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(60, 33));
    // A press 3 pixels from the top of the box followed by a drag of 30,30 moves the box by the
    // same 30,30. The drag does not toggle the width.
    EXPECT_EQ(box.pos(), place + QPoint(30, 30));
    EXPECT_EQ(box.width(), 65);
}

TEST(FrontWindow, ASecondStartBringsTheWindowLastSeen)
{
    QWidget box, mainScreen, editor, planner, alarm, blanker, about;
    // A local WindowSet, kept apart from the program-wide windowSet(), whose seven windows all
    // stand in as plain widgets.
    WindowSet set;
    set.Form1.setStandIn(&box);
    set.MainForm.setStandIn(&mainScreen);
    set.Form2.setStandIn(&editor);
    set.MainFormer.setStandIn(&planner);
    set.Alarm1.setStandIn(&alarm);
    set.Form3.setStandIn(&blanker);
    set.Form4.setStandIn(&about);
    // Nothing shown (the box hidden): the box, shown again.
    EXPECT_EQ(frontWindow(set), &box);
    bringFrontWindowForward(set);
    EXPECT_TRUE(box.isVisible());
    // Each window above the ones it keeps from being used.
    planner.show();
    // The box is visible by now, yet the planner comes first. Any other window shown ranks above
    // the box.
    EXPECT_EQ(frontWindow(set), &planner);
    mainScreen.show();
    EXPECT_EQ(frontWindow(set), &mainScreen);
    editor.show();
    EXPECT_EQ(frontWindow(set), &editor);
    alarm.show();
    EXPECT_EQ(frontWindow(set), &alarm);
    about.show();
    // The screen blanker is never shown, so its rank is not checked here.
    EXPECT_EQ(frontWindow(set), &about);
}
