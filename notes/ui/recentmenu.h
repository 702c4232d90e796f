#pragma once
// "&Recent files" in a File menu, after "&Open...": the notes last opened or saved,
// newest first, filled each time it opens. A file that is gone is reported and taken
// off the list when chosen; any other is opened.
#include <functional>

class QAction;
class QMenu;
class QString;
class QWidget;

// Returns the submenu's item, standing after openItem in fileMenu.
QAction *addRecentMenu(QMenu *fileMenu, QAction *openItem,
                       std::function<void(const QString &)> open, QWidget *parent);
