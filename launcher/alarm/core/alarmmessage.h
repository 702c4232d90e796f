#pragma once
// The text the alarm call shows: written by the alarm dialog's OK, empty at start.
#include <QString>

QString &alarmMessage();
