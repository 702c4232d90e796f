#pragma once
// Readies the text of a window that is about to be shown: every label's and button's
// text is laid out and drawn once off screen in its font, so that the fonts are loaded
// and their glyphs drawn beforehand, and the window's first showing only paints.
class QWidget;

void warmText(QWidget *window);
