#pragma once
// A program's icon as a gadget picture: found in the icon theme (or at the path its
// entry names), drawn on the gadget's face colour and written once as a BMP file.
#include "platform/core/desktopentries.h"

#include <QString>

namespace programpicture {
constexpr int kSize = 24;  // the icon; the picture has a pixel of face colour round it
// The BMP of the program's icon in folder, written the first time it is asked for;
// empty when the icon cannot be had (none named, missing, unreadable, SVG without a
// reader for it).
QString write(const DesktopProgram &program, const QString &folder, int backColour);
}  // namespace programpicture
