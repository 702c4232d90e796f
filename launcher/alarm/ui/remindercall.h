#pragma once
// A planner reminder rung as the alarm call is: the alarm sound and a message box with
// the entries due, while the sound goes on. The alarm itself is left as it is.
#include <QString>

class TPlayWav;

void reminderCall(TPlayWav &player, const QString &text);
