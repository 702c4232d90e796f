/*
 * Returns the same static string on every call, empty until assigned.
 */
#include "launcher/alarm/core/alarmmessage.h"

QString &alarmMessage()
{
    static QString message;
    return message;
}
