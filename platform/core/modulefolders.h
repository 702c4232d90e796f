#pragma once
// Where the programs' loadable modules lie: beside the executable (a program folder or
// the build), then in the installed library folder.
#include <QStringList>

QStringList moduleFolders();
