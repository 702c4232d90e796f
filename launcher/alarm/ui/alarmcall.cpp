#include "launcher/alarm/ui/alarmcall.h"

#include "launcher/alarm/core/quorvelalarm.h"
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "platform/core/messagebox.h"
#include "platform/ui/playwav.h"

#include <QCoreApplication>

void alarmCall(TQuorvelAlarm &alarm, TPlayWav &player)
{
    // First, so the ticks that go on behind the open box do not ring again.
    alarm.setActive(false);
    if (!player.Play(programfolder::config(QStringLiteral("\\Configs\\Alarm.wav"))))
        soundOutput().beep();  // a name the player refuses is no sound either
    appMessageBox(alarmMessage(),
                  QCoreApplication::translate("TAlarm1", "Quorvel Start Alarm Call."));
}
