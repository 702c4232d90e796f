#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/extras/ui/aboutbox.h"
#include "tests/platform/recordingsound.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"

#include <QLabel>
#include <QPushButton>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {

// The about box over five stand-in windows of the launcher, with made-up system facts.
class AboutBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown puts back the default held in savedLocale, which is taken before this change.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // for "32,768"
        programfolder::store(folder.path());
        // The sound file the box plays; the tests compare every played path with this one.
        magic = folder.write(QStringLiteral("ConFigs/Magic.wav"), "RIFF");
        WindowSet &w = windowSet();
        // Each launcher window is replaced by one of the five plain widgets that enabledCount
        // checks.
        w.Form1.setStandIn(&windows[0]);
        w.MainForm.setStandIn(&windows[1]);
        w.Form2.setStandIn(&windows[2]);
        w.MainFormer.setStandIn(&windows[3]);
        w.Form3.setStandIn(&windows[4]);
        about = std::make_unique<TForm4>();
        about->ensureControls();
    }
    void TearDown() override
    {
        // The box is destroyed before the default locale is put back.
        about.reset();
        QLocale::setDefault(savedLocale);
    }

    int enabledCount() const
    {
        return int(std::count_if(std::begin(windows), std::end(windows),
                                 [](const QWidget &w) { return w.isEnabled(); }));
    }

    ProgramStateScope state;
    const QLocale savedLocale;
    ScratchFolder folder;
    QString magic;
    // Every read of system facts returns these: 33554432 bytes, shown as 33554432 / 1024 = 32,768
    // KB, and a load of 42, shown as 42 %.
    SeamOverride<TSysInfo32::Source> facts{
        TSysInfo32::sourceSeam(), [] {
            return SystemFacts{QStringLiteral("Ada Byron"), QString(), 33554432, 42};
        }};
    RecordingSound sound;
    QWidget windows[5];
    std::unique_ptr<TForm4> about;
};

TEST_F(AboutBox, ShowsItsTextsAndTheFiguresOfStartUpAtTheirPlaces)
{
    EXPECT_EQ(about->size(), QSize(345, 281));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(about->Image2->pixmap().isNull());

    struct Row {
        QLabel *label;
        QPoint at;
        QString text;
    } const rows[] = {
        {about->Label12, {88, 32}, QStringLiteral("Quorvel Start")},
        {about->Label13, {88, 48}, QStringLiteral("Windows 95")},
        {about->Label16, {88, 162}, QStringLiteral("Ada Byron")},
        {about->Label17, {88, 180}, QString()},
        {about->Label20, {88, 208}, QStringLiteral("Physical Memory Available")},
        {about->Label18, {256, 208}, QStringLiteral("32,768 KB")},
        {about->Label21, {88, 225}, QStringLiteral("Memory In Use")},
        {about->Label19, {256, 225}, QStringLiteral("42 %")},
    };
    // Positions are relative to the box; Label16 and Label17 show the first two facts as they
    // stand.
    for (const Row &r : rows) {
        EXPECT_EQ(r.label->pos(), r.at) << r.text.toStdString();
        EXPECT_EQ(r.label->text(), r.text);
    }
    EXPECT_FALSE(about->Label14->text().isEmpty());
    EXPECT_EQ(about->BitBtn3->geometry(), QRect(264, 248, 75, 25));
    EXPECT_EQ(about->BitBtn3->text(), QStringLiteral("OK"));
}

TEST_F(AboutBox, EveryShowingPlaysMagicAndDisablesTheOtherFive)
{
    // Two showings check that the sound plays again and that the windows are disabled again each
    // time.
    for (int showing = 1; showing <= 2; ++showing) {
        about->show();
        EXPECT_EQ(enabledCount(), 0);
        EXPECT_EQ(sound.played.size(), showing);
        EXPECT_EQ(sound.played.last(), magic);

        // The OK button, or Escape as in every window that closes.
        if (showing == 1)
            QTest::mouseClick(about->BitBtn3, Qt::LeftButton);
        else
            QTest::keyClick(about->BitBtn3, Qt::Key_Escape);
        EXPECT_FALSE(about->isVisible()) << showing;
        EXPECT_EQ(enabledCount(), 5) << showing;
    }
    EXPECT_FALSE(about->accessibleName().isEmpty());
}

TEST_F(AboutBox, ClosingEnablesAllFiveWhateverStateTheyWereIn)
{
    // A window disabled beforehand is enabled as well, since closing enables all five instead of
    // restoring their earlier states.
    windowSet().MainForm.widget()->setEnabled(false);  // as while the gadget editor is open
    about->show();
    about->close();
    EXPECT_EQ(enabledCount(), 5);
}

}  // namespace
