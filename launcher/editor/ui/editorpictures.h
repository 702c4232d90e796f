#pragma once
// The editor's button pictures, drawn here: a blue floppy disk, a colour palette, an
// open yellow folder and the letter F in several fonts and colours.
#include <QPixmap>

namespace editorpictures {
QPixmap floppyDisk();
QPixmap palette();
QPixmap folder();
QPixmap fontLetters();
}  // namespace editorpictures
