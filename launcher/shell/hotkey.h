#pragma once
// The launcher's global hot key: from anywhere on the desktop it shows the main screen
// (or brings forward the window that stands over it). The key is read from the
// position file, [HotKey] Key=..., Super+Space ("Meta+Space") where none is written.
#include <QString>
#include <memory>

class GlobalHotKey;

// The hot key of the setting in that file; null where the window system has none.
// A key that another program holds already is told on the error output.
std::unique_ptr<GlobalHotKey> startHotKey(const QString &positionFile);
