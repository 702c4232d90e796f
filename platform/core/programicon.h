#pragma once
// A program's icon, the same pictures the desktop shows for it, built into the program:
// every size under ":/icons/<size>/<id>.png" (the program's resource file lists them).
#include <QIcon>

QIcon programIcon(const QString &id);
