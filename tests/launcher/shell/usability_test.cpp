// Every window of the launcher, as a screen reader and a dark desktop meet it.
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/planner/ui/plannerwindow.h"
#include "launcher/shell/controlbox.h"
#include "launcher/shell/startup.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/ui/tickingclock.h"
#include "platform/core/screen.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/platform/recordingsound.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"
#include "tests/support/windowchecks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
class LauncherWindows : public testing::Test {
protected:
    void SetUp() override
    {
        programfolder::store(dir.path());
        // One gadget without a caption: it still needs a name.
        dir.write(QStringLiteral("ConFigs/Main.ini"),
                  MenuFixture().set(3, MenuTable::GadgetName, "").bytes());
    }
    // The windows pick their colours when they are made, so the desktop's palette
    // is set first.
    void createUnder(const QPalette &palette)
    {
        destroyWindowSet();
        QApplication::setPalette(palette);
        createWindowSet();
    }
    void TearDown() override
    {
        destroyWindowSet();
        QApplication::setPalette(desktop);
    }
    // The seven windows, each shown in turn as the user would see it.
    template <typename Check>
    void eachWindowShown(Check check)
    {
        const WindowSet &w = windowSet();
        for (QWidget *window :
             {w.Form1.widget(), w.MainForm.widget(), w.Form2.widget(), w.MainFormer.widget(),
              w.Alarm1.widget(), w.Form3.widget(), w.Form4.widget()}) {
            ASSERT_NE(window, nullptr);
            window->show();
            check(window);
            window->hide();
        }
    }

    ProgramStateScope state;
    const QPalette desktop = QApplication::palette();
    ScratchFolder dir;
    ScriptedDialogs boxes;
    RecordingSound sound;
    SeamOverride<screeninfo::Source> screen{screeninfo::seam(), [] { return QSize(1024, 768); }};
};
}  // namespace

TEST_F(LauncherWindows, EveryControlHasAName)
{
    createUnder(desktop);
    eachWindowShown([](QWidget *window) {
        EXPECT_EQ(unnamedControls(window).join(QStringLiteral(", ")).toStdString(), "")
            << window->windowTitle().toStdString();
    });
}

TEST_F(LauncherWindows, EachWindowIsAFrameOrADialogWithAName)
{
    createUnder(desktop);
    // The clock is pressed as it is clicked: the box widens.
    auto *box = windowSet().Form1.form();
    box->show();
    auto *clock = box->findChild<TTickingClock *>();
    ASSERT_NE(clock, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(clock);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    EXPECT_TRUE(a->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(box->width(), 132);
    box->hide();

    eachWindowShown([](QWidget *window) {
        QAccessibleInterface *w = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->role() == QAccessible::Window || w->role() == QAccessible::Dialog)
            << window->metaObject()->className() << " reads as role " << w->role();
        if (window != windowSet().Form3.widget()) {  // the blanker is a black screen, nothing to read
            EXPECT_FALSE(w->text(QAccessible::Name).trimmed().isEmpty())
                << window->metaObject()->className() << " has no name";
        }
    });
}

// The planner's day grid reads as a table of its activity cells, each with its activity
// and hour as headers; the title row and the hour column read as headers, not cells.
TEST_F(LauncherWindows, ThePlannersGridTellsItsTitlesAsHeaders)
{
    createUnder(desktop);
    QWidget *planner = windowSet().MainFormer.widget();
    planner->show();
    auto *grid = planner->findChild<QTableWidget *>();
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Table);
    QAccessibleTableInterface *table = a->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 12);
    EXPECT_EQ(table->columnCount(), 4);

    QHash<QAccessible::Role, int> roles;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface *child = a->child(i);
        ASSERT_NE(child, nullptr);
        ++roles[child->role()];
        EXPECT_EQ(a->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), a);
    }
    EXPECT_EQ(roles.value(QAccessible::ColumnHeader), 5) << "the titles, the hours' own included";
    EXPECT_EQ(roles.value(QAccessible::RowHeader), 12);
    EXPECT_EQ(roles.value(QAccessible::Cell), 48);

    grid->item(3, 2)->setText(QStringLiteral("Call Tarn"));
    QAccessibleInterface *cell = table->cellAt(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Call Tarn"));
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 2);
    EXPECT_EQ(place->columnIndex(), 1);
    const auto columnHeaders = place->columnHeaderCells();
    const auto rowHeaders = place->rowHeaderCells();
    ASSERT_EQ(columnHeaders.size(), 1);
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(columnHeaders[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), grid->item(0, 2)->text().trimmed());
    EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), QStringLiteral("10h-11h"));
    EXPECT_EQ(table->columnDescription(1), grid->item(0, 2)->text().trimmed());
    EXPECT_EQ(table->rowDescription(2), QStringLiteral("10h-11h"));
    EXPECT_TRUE(cell->state().editable);
    EXPECT_TRUE(columnHeaders[0]->state().readOnly);
    EXPECT_EQ(a->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    planner->hide();
}

TEST_F(LauncherWindows, TextStaysReadableUnderLightAndDarkPalettes)
{
    for (const auto &[palette, name] :
         {std::pair{lightPalette(), "light"}, std::pair{darkPalette(), "dark"}}) {
        createUnder(palette);
        const char *label = name;  // a lambda may not capture a structured binding (clang 14)
        eachWindowShown([&](QWidget *window) {
            // The gadgets and the editor's preview wear the colours of the menu file; the
            // editor builds its controls when first shown.
            QList<QWidget *> chosen;
            for (int n = 1; n <= 56; ++n)
                chosen << windowSet().MainForm.form()->gadget(n);
            if (auto *preview = windowSet().Form2.widget()->findChild<QWidget *>(
                    QStringLiteral("ColorSpeedButton3")))
                chosen << preview;
            EXPECT_EQ(lowContrastTexts(window, chosen).join(QStringLiteral("\n")).toStdString(), "")
                << label << " palette, " << window->windowTitle().toStdString();
        });
    }
}

// Pictures that carry meaning stand out from what they are drawn on by 3:1 at least: the
// planner's month arrows, and the outline of the blanker's black button.
TEST_F(LauncherWindows, SymbolsStandOutUnderLightAndDarkPalettes)
{
    for (const auto &[palette, label] :
         {std::pair{lightPalette(), "light"}, std::pair{darkPalette(), "dark"}}) {
        createUnder(palette);
        auto *planner = windowSet().MainFormer.form();
        planner->show();
        for (QToolButton *arrow : {planner->SpeedButton1, planner->SpeedButton2}) {
            const QColor ink = arrow->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
            const QColor back = planner->Panel2->palette().color(planner->Panel2->backgroundRole());
            EXPECT_GE(contrastRatio(ink, back), 3.0)
                << label << ": arrow " << ink.name().toStdString() << " on "
                << back.name().toStdString();
        }
        planner->hide();

        auto *box = windowSet().Form1.form();
        box->show();
        TColorSpeedButton *blanker = box->button(2);
        const QColor edge = blanker->grab().toImage().pixelColor(0, blanker->height() / 2);
        const QWidget *panel = blanker->parentWidget();
        const QColor back = panel->palette().color(panel->backgroundRole());
        EXPECT_GE(contrastRatio(edge, back), 3.0)
            << label << ": blanker button " << edge.name().toStdString() << " on "
            << back.name().toStdString();
    }
}
