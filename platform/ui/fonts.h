#pragma once
// The windows are laid out for "MS Sans Serif"; where it is missing, a sans-serif of
// the same widths stands in so that captions fit their fixed-size controls.
void installFontSubstitutes();

#include <QFont>

// The windows' font, "MS Sans Serif", at a size in points or in pixels.
enum class FontUnit { Points, Pixels };
QFont msSansSerif(int size, bool bold, FontUnit unit = FontUnit::Points);
