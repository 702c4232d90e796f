#pragma once
// The launcher's global hot key: from anywhere on the desktop it shows the main screen
// (or brings forward the window that stands over it). The key is kept in the position
// file, [HotKey] Key=..., Super+Space ("Meta+Space") where none is written; the user
// changes it in the hot key dialog.
#include <QKeySequence>
#include <QString>
#include <memory>

class GlobalHotKey;

class LauncherHotKey {
public:
    // The key of the setting in that file, taken through the window system's hot key
    // (null where it has none). A key that cannot be had is told on the error output.
    LauncherHotKey(QString positionFile, std::unique_ptr<GlobalHotKey> hotKey);
    ~LauncherHotKey();

    // Whether the window system lets the launcher take a key at all.
    bool available() const { return hotKey_ != nullptr; }
    // Whether the desktop has the last word on the key (the portal's shortcut), and the
    // key it last said it bound: see GlobalHotKey.
    bool desktopDecides() const;
    QString boundKey() const;
    QKeySequence key() const { return key_; }
    // Takes the key at once and stores it in the setting. False when it cannot be had
    // (another program holds it, or there is no such key): the key held before is held
    // again and the setting is unchanged. Raises AppError when the setting cannot be
    // written; the new key is then given up for the old one too.
    bool change(const QKeySequence &key);

    // The hot key of the desktop the launcher runs on (the portal's shortcut on a
    // Wayland session that offers it, else the X11 grab), the setting read from the
    // file, pressing it showing the main screen.
    static std::unique_ptr<LauncherHotKey> start(const QString &positionFile);

private:
    QString positionFile_;
    std::unique_ptr<GlobalHotKey> hotKey_;
    QKeySequence key_;
};
