#pragma once
// The desktop's usual keys on the items that have no key of their own: Ctrl+N, Ctrl+O,
// Ctrl+S, Ctrl+P and Ctrl+W (close the note). Only the menus on the bar answer them,
// so the active note's File menu takes them while it stands in for the frame's.
class QAction;
class TEditForm;

void addStandardKeys(QAction *newItem, QAction *openItem);
void addStandardKeys(TEditForm &note);
