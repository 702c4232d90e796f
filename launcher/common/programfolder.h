#pragma once
// The program folder: the working folder when the control box was created, stored
// once. Configuration files are found under it even after a Run gadget changed the
// process's working folder.
#include <QString>

namespace programfolder {
void store(const QString &folder);  // once, by the control box; later calls are ignored
QString path();
// The program folder with a literal such as "\ConFigs\Main.ini" appended.
QString config(const QString &literal);
}  // namespace programfolder
