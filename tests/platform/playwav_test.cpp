/*
 * Tests that TPlayWav passes a name to the installed sound output only when it ends in ".wav" in
 * any letter case and is at most 250 characters long, and that QtSoundOutput beeps for a missing
 * path, a folder or a file that holds no sound. RecordingSound captures what TPlayWav passes on,
 * while CountingBeepOutput keeps the real playing path and only counts the beeps.
 */
#include "platform/ui/playwav.h"
#include "platform/ui/qtsoundoutput.h"
#include "tests/platform/recordingsound.h"
#include "tests/support/scratchfolder.h"

#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *label;
    QString name;
    bool played;
};

TEST(PlayWav, PlaysOnlyWavNamesOfAtMost250Characters)
{
    // A 246-character stem plus ".wav" is exactly 250 characters, the longest name that plays; one
    // more 'a' makes 251, which is refused.
    const QString longStem(246, QLatin1Char('a'));  // 246 + ".wav" = 250
    const NameCase cases[] = {
        {"lower case", QStringLiteral("/x/Alarm.wav"), true},
        {"upper case", QStringLiteral("/x/MAGIC.WAV"), true},
        {"mixed case", QStringLiteral("/x/a.wAv"), true},
        {"250 characters", longStem + QStringLiteral(".wav"), true},
        {"251 characters", longStem + QStringLiteral("a.wav"), false},
        {"other extension", QStringLiteral("/x/a.mp3"), false},
        {"wav not the extension", QStringLiteral("/x/a.wave"), false},
        {"trailing blank", QStringLiteral("/x/a.wav "), false},
        {"empty", QString(), false},
    };
    for (const NameCase &c : cases) {
        // A fresh RecordingSound for each case is the sound output only while the case runs, so
        // played and beeps start empty each time.
        RecordingSound sound;
        TPlayWav player;
        EXPECT_EQ(player.Play(c.name), c.played) << c.label;
        EXPECT_EQ(sound.played, c.played ? QStringList{c.name} : QStringList{}) << c.label;
        EXPECT_EQ(sound.beeps, 0) << c.label;
    }
}

// The real output with the beep counted instead of sounded.
class CountingBeepOutput : public QtSoundOutput {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

TEST(QtSoundOutput, BeepsAtOnceForAMissingFile)
{
    ScratchFolder dir;
    CountingBeepOutput out;
    out.playFile(dir.file(QStringLiteral("Alarm.wav")));
    EXPECT_EQ(out.beeps, 1);
    out.playFile(dir.path());  // a folder is no sound either
    EXPECT_EQ(out.beeps, 2);
}

TEST(QtSoundOutput, BeepsWhenTheFileIsNoSoundEveryTimeItIsPlayed)
{
    ScratchFolder dir;
    const QString bad = dir.write(QStringLiteral("Alarm.wav"), QByteArray(400, 'x'));
    CountingBeepOutput out;
    out.playFile(bad);
    // This beep may come only after playFile returns, so the test waits for it; the exact count
    // after the wait shows one beep per play.
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.beeps >= 1; }, 5000));
    EXPECT_EQ(out.beeps, 1);
    out.playFile(bad);
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.beeps >= 2; }, 5000));
    EXPECT_EQ(out.beeps, 2);
}

}  // namespace
