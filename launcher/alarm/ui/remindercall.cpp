/*
 * Rings a planner reminder like the alarm call: plays Alarm.wav from the config folder, beeps if
 * the player refuses it, then shows the text.
 */
#include "launcher/alarm/ui/remindercall.h"

#include "launcher/common/programfolder.h"
#include "platform/core/messagebox.h"
#include "platform/ui/playwav.h"

#include <QCoreApplication>

void reminderCall(TPlayWav &player, const QString &text)
{
    if (!player.Play(programfolder::config(QStringLiteral("\\Configs\\Alarm.wav"))))
        soundOutput().beep();
    appMessageBox(text, QCoreApplication::translate("TAlarm1", "Quorvel Start Alarm Call."));
}
