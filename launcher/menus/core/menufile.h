#pragma once
// Loading a menu file into the menu table.
#include <QString>

// Shows "I Can`t find the ConFig File Check Full Path!" when no file is at the path
// and changes nothing. Otherwise the path becomes the current menu path and its 453
// lines replace the table's; a read failure raises AppError with the lines read
// before it in the table.
void LoadMenuFile(const QString &path);

// A file (not a folder) is at the path.
bool fileExists(const QString &path);
