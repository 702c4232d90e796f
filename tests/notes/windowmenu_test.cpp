// A note window's own menu, made only when it is to open: from its title bar button and
// from the menu bar of a maximised note, with every item doing what the window's own did,
// Move and Size by the keyboard too.
#include "notes/ui/editform.h"
#include "tests/notes/framefixture.h"
#include "tests/support/qtest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class WindowMenuTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        note = frame->New1Click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        FrameFixture::TearDown();
    }

    // The middle of the title bar's menu button, as the window's style places it.
    QPoint menuButton() const
    {
        QStyleOptionTitleBar opt;
        opt.initFrom(note);
        opt.subControls = QStyle::SC_All;
        opt.titleBarFlags = note->windowFlags();
        opt.titleBarState = note->windowState();
        opt.icon = note->windowIcon();
        opt.rect = QRect(0, 0, note->width(),
                         note->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, note));
        return note->style()
            ->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarSysMenu, note)
            .center();
    }
    // The menu opened by a click on the title bar's button, or none.
    QMenu *clickMenuButton()
    {
        // Moved onto it (from elsewhere: a move to where the pointer is is no move), as
        // the window learns from the moves what lies under the pointer.
        QTest::mouseMove(note, note->rect().center());
        QTest::mouseMove(note, menuButton());
        QTest::mousePress(note, Qt::LeftButton, {}, menuButton());
        QTest::mouseRelease(note, Qt::LeftButton, {}, menuButton());
        return openedMenu();
    }
    // The menu that opened, or none.
    static QMenu *openedMenu()
    {
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000))
            return nullptr;
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    static QStringList texts(const QMenu &menu)
    {
        QStringList out;
        for (const QAction *a : menu.actions())
            out << (a->isSeparator() ? u"-"_qs : a->text());
        return out;
    }
    static QAction *item(const QMenu &menu, const QString &text)
    {
        for (QAction *a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    TEditForm *note = nullptr;
};

TEST_F(WindowMenuTest, TheTitleBarButtonOpensTheFullMenuMadeOnlyThen)
{
    EXPECT_EQ(note->systemMenu(), nullptr);
    // Close stays on the window with its key, so Ctrl+F4 needs no menu.
    const QList<QAction *> own = note->actions();
    EXPECT_TRUE(std::any_of(own.cbegin(), own.cend(), [](const QAction *a) {
        return a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }));

    QMenu *menu = clickMenuButton();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, note->systemMenu());
    EXPECT_EQ(texts(*menu), (QStringList{u"&Restore"_qs, u"&Move"_qs, u"&Size"_qs,
                                         u"Mi&nimize"_qs, u"Ma&ximize"_qs, u"Stay on &Top"_qs,
                                         u"-"_qs, u"&Close"_qs}));
    // A note as it opened: only Restore has nothing to do.
    for (const QAction *a : menu->actions())
        EXPECT_EQ(a->isEnabled(), a->text() != u"&Restore"_qs) << a->text().toStdString();
    for (const char *pictured : {"&Restore", "Mi&nimize", "Ma&ximize", "&Close"})
        EXPECT_FALSE(item(*menu, QString::fromLatin1(pictured))->icon().isNull()) << pictured;
}

TEST_F(WindowMenuTest, ARightClickOnTheTitleBarOpensTheMenu)
{
    // The menu runs its own loop until closed: it is looked for and closed from within.
    QMenu *seen = nullptr;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&seen] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seen = menu;
            menu->close();
        }
    });
    look.start(10);
    const QPoint title(note->width() / 2, menuButton().y());
    QTest::mouseMove(note, note->rect().center());
    QTest::mouseMove(note, title);
    QContextMenuEvent click(QContextMenuEvent::Mouse, title, note->mapToGlobal(title));
    QApplication::sendEvent(note, &click);  // as the window system sends a right click's
    look.stop();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen, note->systemMenu());
}

TEST_F(WindowMenuTest, MoveAndSizeChosenByKeyFollowTheArrowKeys)
{
    QMenu *menu = clickMenuButton();
    ASSERT_NE(menu, nullptr);
    const QRect before = note->geometry();
    QTest::keyClick(menu, Qt::Key_M);  // "&Move"
    EXPECT_FALSE(menu->isVisible());
    QTest::keyClick(note, Qt::Key_Right);
    QTest::keyClick(note, Qt::Key_Down);
    QTest::keyClick(note, Qt::Key_Return);  // done: keys go to the text again
    EXPECT_GT(note->x(), before.x());
    EXPECT_GT(note->y(), before.y());
    EXPECT_EQ(note->size(), before.size());

    const QRect moved = note->geometry();
    menu = clickMenuButton();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_S);  // "&Size"
    QTest::keyClick(note, Qt::Key_Right);
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(note->pos(), moved.topLeft());
    EXPECT_GT(note->width(), moved.width());
}

TEST_F(WindowMenuTest, ItemsShowAndChangeTheNotesState)
{
    QMenu *menu = clickMenuButton();
    ASSERT_NE(menu, nullptr);
    menu->close();

    item(*menu, u"Stay on &Top"_qs)->trigger();
    EXPECT_TRUE(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    item(*menu, u"Mi&nimize"_qs)->trigger();
    EXPECT_TRUE(note->isMinimized());

    // Each opening shows the state the note is in now.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(item(*menu, u"Stay on &Top"_qs)->isChecked());
    EXPECT_TRUE(item(*menu, u"&Restore"_qs)->isEnabled());
    EXPECT_FALSE(item(*menu, u"Mi&nimize"_qs)->isEnabled());

    item(*menu, u"&Restore"_qs)->trigger();
    EXPECT_FALSE(note->isMinimized());
    item(*menu, u"Stay on &Top"_qs)->trigger();
    EXPECT_FALSE(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    item(*menu, u"&Close"_qs)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->notes().isEmpty());
}

TEST_F(WindowMenuTest, AMaximisedNoteOffersItsMenuOnTheMenuBar)
{
    note->showMaximized();
    QWidget *button = frame->menuBar()->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->isVisible(); }, 1000));
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu *menu = openedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, note->systemMenu());
    EXPECT_FALSE(item(*menu, u"Ma&ximize"_qs)->isEnabled());
    EXPECT_FALSE(item(*menu, u"&Move"_qs)->isEnabled());
    EXPECT_TRUE(item(*menu, u"&Restore"_qs)->isEnabled());
}

}  // namespace
