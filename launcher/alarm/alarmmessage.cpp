/*
 * Holds the one alarm message, created empty on first use and shared.
 */
#include "launcher/alarm/alarmmessage.h"

QString &alarmMessage()
{
    static QString message;
    return message;
}
