#pragma once
// The desktop's usual keys on the items that have no key of their own: Ctrl+N, Ctrl+O,
// Ctrl+S, Ctrl+P and Ctrl+W (close the note). Only the menus on the bar answer them,
// so the note menus' File menu takes them while it stands in for the frame's.
class NoteMenus;
class QAction;
class QMdiSubWindow;

void addStandardKeys(QAction *newItem, QAction *openItem);
void addStandardKeys(NoteMenus &menus);
// Ctrl+W on "&Close" alone: where a note window's own menu has it too, the key would be
// ambiguous and do nothing.
void giveUpCloseKey(QMdiSubWindow &note);
