#pragma once
// "Export as..." after "Save as..." in the note menus' File menu: the note written as PDF,
// OpenDocument text, HTML, Markdown or plain text for other programs. The note keeps
// its own file name and its changed flag.
class NoteMenus;

void addExportItem(NoteMenus &menus);
