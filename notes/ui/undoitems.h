#pragma once
// "&Undo" and "&Redo" at the head of a note's Edit menu, each enabled while the note has
// something to undo or redo. Redo answers Ctrl+Y and Ctrl+Shift+Z alike.
class TEditForm;

void addUndoItems(TEditForm &note);
