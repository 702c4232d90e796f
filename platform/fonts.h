#pragma once
// The windows are laid out for "MS Sans Serif"; where it is missing, a sans-serif of
// the same widths stands in so that captions fit their fixed-size controls.
void installFontSubstitutes();
