#include "launcher/extras/ui/screenblanker.h"
#include "platform/core/screen.h"
#include "tests/support/seamoverride.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {

class ScreenBlanker : public ::testing::Test {
protected:
    SeamOverride<screeninfo::Source> screenSize{screeninfo::seam(),
                                                [] { return QSize(1024, 768); }};

    // A pointer report as the window system gives it, without a button.
    static void report(QWidget &w, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &move);
    }
};

TEST_F(ScreenBlanker, CoversTheScreenAsSizedAtStartUpWithoutAPointer)
{
    TForm3 blanker;
    const SeamOverride later(screeninfo::seam(), [] { return QSize(640, 480); });  // not followed
    blanker.show();
    EXPECT_EQ(blanker.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(blanker.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(blanker.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(blanker.cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(blanker.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(ScreenBlanker, FirstReportIsRecordedAndAMoveElsewhereCloses)
{
    TForm3 blanker;
    blanker.show();
    report(blanker, {300, 200});
    report(blanker, {300, 200});  // at the recorded place: e.g. a window opened above
    EXPECT_TRUE(blanker.isVisible());
    report(blanker, {301, 200});
    EXPECT_FALSE(blanker.isVisible());

    // Each showing starts afresh: the last place is not held against the new one.
    blanker.show();
    report(blanker, {301, 200});
    EXPECT_TRUE(blanker.isVisible());
    report(blanker, {301, 199});
    EXPECT_FALSE(blanker.isVisible());
}

TEST_F(ScreenBlanker, ThePointerEnteringAsItComesUpIsTheFirstReport)
{
    TForm3 blanker;
    blanker.show();
    QEnterEvent enter(QPointF(40, 40), QPointF(40, 40), QPointF(40, 40));
    QCoreApplication::sendEvent(&blanker, &enter);
    EXPECT_TRUE(blanker.isVisible());
    report(blanker, {40, 41});  // the first move is already one away from it
    EXPECT_FALSE(blanker.isVisible());
}

TEST_F(ScreenBlanker, AnyKeyOrButtonClosesIt)
{
    const std::function<void(QWidget &)> inputs[] = {
        [](QWidget &w) { QTest::keyClick(&w, Qt::Key_A); },
        [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Shift); },
        [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](QWidget &w) { QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(5, 5)); },
        [](QWidget &w) { QTest::mousePress(&w, Qt::RightButton, {}, QPoint(5, 5)); },
    };
    TForm3 blanker;
    int i = 0;
    for (const auto &input : inputs) {
        blanker.show();
        input(blanker);  // before any pointer report as well
        EXPECT_FALSE(blanker.isVisible()) << "input " << i++;
    }
}

TEST_F(ScreenBlanker, AModifierHeldLeavesTheShortcutToTheWindowManager)
{
    TForm3 blanker;
    blanker.show();
    QTest::keyPress(&blanker, Qt::Key_Alt);
    EXPECT_TRUE(blanker.isVisible()) << "Alt alone, still held, closed the blanker";
    // The window manager takes F4 and closes the blanker itself; Alt is let go after.
    blanker.close();
    EXPECT_FALSE(blanker.isVisible());
    blanker.show();
    QTest::keyRelease(&blanker, Qt::Key_Alt);
    EXPECT_TRUE(blanker.isVisible()) << "a release held over from before the showing closed it";

    // A modifier let go alone closes it; with another key the other key does.
    QTest::keyPress(&blanker, Qt::Key_Control);
    QTest::keyRelease(&blanker, Qt::Key_Control);
    EXPECT_FALSE(blanker.isVisible());
    blanker.show();
    QTest::keyPress(&blanker, Qt::Key_Shift);
    QTest::keyPress(&blanker, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(blanker.isVisible());
}

}  // namespace
