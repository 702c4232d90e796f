#pragma once
// "Export as..." after "Save as..." in a note's File menu: the note written as PDF,
// OpenDocument text, HTML, Markdown or plain text for other programs. The note keeps
// its own file name and its changed flag.
class TEditForm;

void addExportItem(TEditForm &note);
