#pragma once
// Paths under a folder given as Windows literals such as "\ConFigs\Main.ini". Parts
// are joined with the native separator; on a file system that tells letter case
// apart each part is matched without regard to case, so "ConFigs" and "Configs" name
// one folder. A part that matches nothing is kept as written.
#include <QString>

QString joinConfigPath(const QString &folder, const QString &literal);

// The executable's name on this platform: "Jotterly.exe" on Windows, "Jotterly" elsewhere.
QString programFileName(const QString &windowsName);
