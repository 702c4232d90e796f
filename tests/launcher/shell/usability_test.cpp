// Every window of the launcher, as a screen reader and a dark desktop meet it.
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/shell/startup.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/screen.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/platform/recordingsound.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"
#include "tests/support/windowchecks.h"

#include <QApplication>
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

TEST_F(LauncherWindows, TextStaysReadableUnderLightAndDarkPalettes)
{
    for (const auto &[palette, label] :
         {std::pair{lightPalette(), "light"}, std::pair{darkPalette(), "dark"}}) {
        createUnder(palette);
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
