#pragma once
// The launcher's icon, drawn here: coloured gadget bars in columns with a mouse pointer.
#include <QPixmap>

QPixmap launcherIcon();  // 32 x 32
