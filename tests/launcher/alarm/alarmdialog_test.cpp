/*
 * Tests the alarm dialog against a real alarm timer, driven by Qt's test clicks, typing and keys.
 * The fixture points the program folder at a scratch folder holding the sound file, gives the
 * window set a hidden widget as its control box, and wires the timer's alarm signal to the alarm
 * call and a sound player. Time moves only through tickThrough on the settable clock. The
 * ScriptedDialogs and RecordingSound members record each box the call shows and each sound it
 * plays, so no test waits or opens a real box.
 */
#include "launcher/alarm/ui/alarmcall.h"
#include "launcher/alarm/ui/alarmdialog.h"
#include "launcher/alarm/ui/updown.h"
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "platform/ui/playwav.h"
#include "tests/launcher/alarm/alarmticks.h"
#include "tests/launcher/programstatescope.h"
#include "tests/platform/recordingsound.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {

const QString kCallCaption = QStringLiteral("Quorvel Start Alarm Call.");

// The control Tab moves the focus to from w.
QWidget *nextTabStop(QWidget *w)
{
    // Walks the focus chain past widgets that take no Tab focus, such as the labels; the chain is
    // circular, so this ends only if some widget in it takes Tab focus.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

// The dialog on a running alarm timer, with the control box's alarm call wired to it
// as the launcher does. The control box is a stand-in that is never shown, as when
// the main screen or the planner hides it.
class AlarmDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is stored before the sound file is written under it, so the alarm
        // call looks for CONFIGS/alarm.WAV there; the upper-case extension lets a test check that
        // the file is found whatever its letter case.
        programfolder::store(folder.path());
        soundFile = folder.write(QStringLiteral("CONFIGS/alarm.WAV"), "RIFF");
        // The dialog disables this widget while it is shown and enables it again when it hides,
        // which the tests read through controlBox.isEnabled().
        windowSet().Form1.setStandIn(&controlBox);
        QObject::connect(&alarm, &TQuorvelAlarm::OnAlarm, &alarm,
                         [this] { alarmCall(alarm, player); });
        dialog.ensureControls();
    }
    static void click(TUpDown *arrows, bool up, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(up ? arrows->upArrow() : arrows->downArrow(), Qt::LeftButton);
    }
    // Shows the dialog, types the message and sets the time with the arrows from 0:00.
    void setTime(const QString &message, int hour, int min)
    {
        dialog.show();
        dialog.Edit1->clear();
        QTest::keyClicks(dialog.Edit1, message);
        // Thirty clicks down and seventy down reach 0 from any hour up to 24 and any minute up to
        // 59, so the time comes out the same whatever an earlier call left; for example 9:15 goes
        // to 0:00, then seven and forty-five clicks up give 7:45.
        click(dialog.UpDown1, false, 30);
        click(dialog.UpDown2, false, 70);
        click(dialog.UpDown1, true, hour);
        click(dialog.UpDown2, true, min);
    }
    void arm(const QString &message, int hour, int min)
    {
        setTime(message, hour, min);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    }

    // Members are built in this order and destroyed in reverse, so the program state scope
    // outlives everything else, and the dialog, which holds a pointer to alarm, is destroyed
    // before it.
    ProgramStateScope state;
    ScratchFolder folder;
    QString soundFile;
    ScriptedDialogs boxes;
    RecordingSound sound;
    QWidget controlBox;
    TQuorvelAlarm alarm;
    TPlayWav player;
    TAlarm1 dialog{&alarm};
};

TEST_F(AlarmDialog, SitsAtItsPlacesWithItsHintsAndTabOrder)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quorvel Start Alarm."));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(dialog.size(), QSize(311, 97));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    struct Place {
        QWidget *control;
        QRect rect;
        QString hint;
    } const places[] = {
        {dialog.Button1, {240, 38, 62, 25}, QStringLiteral("Click to Set Alarm.")},
        {dialog.Edit1, {64, 8, 233, 21}, QStringLiteral("Enter Message.")},
        {dialog.Button2, {240, 62, 62, 25}, QStringLiteral("Cancel Alarm.")},
        {dialog.UpDown1, {121, 66, 15, 21}, QStringLiteral("Set Hour.")},
        {dialog.Edit2, {87, 66, 34, 21}, QString()},
        {dialog.Edit3, {160, 64, 33, 21}, QString()},
        {dialog.UpDown2, {193, 64, 15, 21}, QStringLiteral("Set Minute's.")},
    };
    // The places are listed in Tab order, so each control must be the next Tab stop after the one
    // before it.
    QWidget *previous = nullptr;
    for (const Place &p : places) {
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->metaObject()->className();
        EXPECT_EQ(p.control->toolTip(), p.hint);
        if (previous) {
            EXPECT_EQ(nextTabStop(previous), p.control);
        }
        previous = p.control;
    }
    EXPECT_EQ(dialog.Label1->pos(), QPoint(8, 12));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Message:-"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("24 Hour"));
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("59 Mins"));
    EXPECT_EQ(dialog.Edit1->maxLength(), 100);
    EXPECT_TRUE(dialog.Edit2->isReadOnly());
    EXPECT_TRUE(dialog.Edit3->isReadOnly());
}

TEST_F(AlarmDialog, ArrowsStopAtTheirEndsAndPassEachValueAtOnce)
{
    dialog.show();
    click(dialog.UpDown1, false);
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("0"));
    click(dialog.UpDown1, true, 3);
    // The arrows pass the hour to the timer as it changes, before OK is clicked.
    EXPECT_EQ(alarm.SetHour(), 3) << "before OK";
    click(dialog.UpDown1, true, 30);
    click(dialog.UpDown2, true, 70);
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("24"));
    EXPECT_EQ(dialog.Edit3->text(), QStringLiteral("59"));
    EXPECT_EQ(alarm.SetHour(), 24);
    EXPECT_EQ(alarm.SetMin(), 59);
    EXPECT_FALSE(alarm.Active());
}

TEST_F(AlarmDialog, OkArmsAndRingsOnceAtSecondZeroOfTheSetMinute)
{
    arm(QStringLiteral("Tea is ready"), 7, 30);
    EXPECT_TRUE(alarm.Active());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(controlBox.isEnabled());

    // Fifty-nine ticks run 7:29:00 to 7:29:58 with no box; the next tick at 7:30:00 rings. The
    // three ticks from 7:30:00.700 add no second box, because the call leaves the alarm inactive
    // and tickThrough ticks only an active alarm.
    tickThrough(alarm, at(7, 29, 0), 59);
    EXPECT_TRUE(boxes.asked().isEmpty());
    tickThrough(alarm, at(7, 30, 0), 1);
    tickThrough(alarm, at(7, 30, 0, 700), 3);  // the rest of that second and after

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].text, QStringLiteral("Tea is ready"));
    EXPECT_EQ(boxes.asked()[0].caption, kCallCaption);
    EXPECT_EQ(boxes.asked()[0].icon, BoxIcon::Information);
    EXPECT_EQ(sound.played, QStringList{soundFile}) << "found whatever the letter case";
    EXPECT_EQ(sound.beeps, 0);
    EXPECT_FALSE(alarm.Active());
}

TEST_F(AlarmDialog, HourTwentyFourIsArmedAsSet)
{
    // The timer never matches hour 24 (quorvelalarm_test); the dialog arms it all the same.
    arm(QStringLiteral("never"), 24, 0);
    EXPECT_TRUE(alarm.Active());
    EXPECT_EQ(alarm.SetHour(), 24);
}

TEST_F(AlarmDialog, ATimeAlreadyPastRingsTomorrow)
{
    arm(QStringLiteral("tomorrow"), 7, 30);  // at 8:00
    // Sixty ticks through 8:00 pass with no box, and so do 7:29:58 and 7:29:59 on day 13; the tick
    // at 7:30:00 on day 13 rings.
    tickThrough(alarm, at(8, 0, 0), 60);
    tickThrough(alarm, at(7, 29, 58, 0, 13), 2);
    EXPECT_TRUE(boxes.asked().isEmpty());
    tickThrough(alarm, at(7, 30, 0, 0, 13), 1);
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("tomorrow")});
}

TEST_F(AlarmDialog, ControlBoxIsDisabledWhileShownAndTheCloseBoxChangesNothingElse)
{
    // The title bar's close box, and Escape as its keyboard form.
    const std::function<void()> closings[] = {[this] { dialog.close(); },
                                              [this] {
                                                  QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
                                              }};
    // Each pass arms "first" at 6:00, then shows the dialog again and sets "second" at 9:15
    // without OK, then closes it one of the two ways.
    for (const auto &closeIt : closings) {
        arm(QStringLiteral("first"), 6, 0);
        setTime(QStringLiteral("second"), 9, 15);
        EXPECT_FALSE(controlBox.isEnabled());

        closeIt();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(controlBox.isEnabled());
        // The armed alarm and its message stay, but the hour is already 9 because the arrows pass
        // each value at once.
        EXPECT_TRUE(alarm.Active());
        EXPECT_EQ(alarmMessage(), QStringLiteral("first"));
        EXPECT_EQ(alarm.SetHour(), 9) << "the arrows' change stays";
    }

    dialog.show();  // the fields keep their contents
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("second"));
    EXPECT_EQ(dialog.Edit3->text(), QStringLiteral("15"));
}

TEST_F(AlarmDialog, CancelAfterArrowChangesLeavesTheAlarmOff)
{
    arm(QStringLiteral("kept"), 6, 0);
    setTime(QStringLiteral("typed"), 10, 5);
    // Button2 turns the alarm off even after the arrows changed its time, and the message stays as
    // armed.
    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    EXPECT_FALSE(alarm.Active());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(controlBox.isEnabled());
    EXPECT_EQ(alarmMessage(), QStringLiteral("kept"));
    tickThrough(alarm, at(10, 5, 0), 1);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(AlarmDialog, TheCallBeepsWhereTheSoundFileNameCannotBePlayed)
{
    // A program folder of "/" and 240 letters makes the sound file's path one the player cannot
    // play, so the call beeps once instead and still shows its box.
    programState().programFolder = QStringLiteral("/") + QString(240, QLatin1Char('d'));
    arm(QString(), 0, 0);  // OK untouched: midnight, empty message
    tickThrough(alarm, at(0, 0, 0), 1);
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(sound.beeps, 1);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].text, QString());
    EXPECT_EQ(boxes.asked()[0].caption, kCallCaption);
}

}  // namespace

TEST_F(AlarmDialog, TheArrowsAreNamedSpinBoxesWithTheirValueToAScreenReader)
{
    setTime(QStringLiteral("Tea"), 7, 45);
    const struct {
        TUpDown *arrows;
        const char *name;
        int value, maximum;
    } spins[] = {{dialog.UpDown1, "Set Hour.", 7, 24}, {dialog.UpDown2, "Set Minute's.", 45, 59}};
    for (const auto &s : spins) {
        // Each arrow pair reports the spin box role, its hint as name and its position as value,
        // with 24 and 59 as the maxima.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(s.arrows);
        ASSERT_NE(a, nullptr) << s.name;
        EXPECT_EQ(a->role(), QAccessible::SpinBox) << s.name;
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(s.name));
        EXPECT_EQ(a->text(QAccessible::Value), QString::number(s.value)) << s.name;
        QAccessibleValueInterface *v = a->valueInterface();
        ASSERT_NE(v, nullptr) << s.name;
        EXPECT_EQ(v->currentValue().toInt(), s.value) << s.name;
        EXPECT_EQ(v->maximumValue().toInt(), s.maximum) << s.name;
        // A value set from outside moves the arrows as clicks do, and the edit with them.
        v->setCurrentValue(s.value - 2);
        EXPECT_EQ(s.arrows->position(), s.value - 2) << s.name;
    }
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.Edit3->text(), QStringLiteral("43"));
}
