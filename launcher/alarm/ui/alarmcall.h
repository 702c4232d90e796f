#pragma once
// What the control box does when the alarm timer matches: disarm it, start the alarm
// sound and show the alarm message while the sound goes on.
class TPlayWav;
class TQuorvelAlarm;

void alarmCall(TQuorvelAlarm &alarm, TPlayWav &player);
