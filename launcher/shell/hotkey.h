#pragma once
// The launcher's global hot key: from anywhere on the desktop it shows the main screen
// (or brings forward the window that stands over it). The key is kept in the position
// file, [HotKey] Key=..., Super+Space ("Meta+Space") where none is written; the user
// changes it in the hot key dialog.
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <memory>

class GlobalHotKey;

class LauncherHotKey : public QObject {
    Q_OBJECT
public:
    // The key of the setting in that file, still asking which hot key the window system
    // gives (take).
    explicit LauncherHotKey(QString positionFile);
    // The same, taken at once through that hot key.
    LauncherHotKey(QString positionFile, std::unique_ptr<GlobalHotKey> hotKey);
    ~LauncherHotKey() override;

    // The window system's hot key (null where it has none) takes the key of the setting;
    // a key that cannot be had is told on the error output, as is a key the desktop
    // refuses later.
    void take(std::unique_ptr<GlobalHotKey> hotKey);
    // Whether the launcher still waits to learn which hot key the window system gives.
    bool asking() const { return asking_; }
    // Whether the window system lets the launcher take a key at all.
    bool available() const { return hotKey_ != nullptr; }
    // Whether the desktop has the last word on the key (the portal's shortcut), the key
    // it last said it bound, and why it last did not bind one (empty once it did): see
    // GlobalHotKey.
    bool desktopDecides() const;
    QString boundKey() const;
    QString refusal() const { return refusal_; }
    QKeySequence key() const { return key_; }
    // Takes the key at once and stores it in the setting. False when it cannot be had
    // (another program holds it, or there is no such key): the key held before is held
    // again and the setting is unchanged. Raises AppError when the setting cannot be
    // written; the new key is then given up for the old one too.
    bool change(const QKeySequence &key);

    // The hot key of the desktop the launcher runs on (the portal's shortcut on a
    // Wayland session that offers it, else the X11 grab), the setting read from the
    // file, pressing it showing the main screen. Returns at once; on a Wayland session
    // the hot key is taken once the portal has answered.
    static std::unique_ptr<LauncherHotKey> start(const QString &positionFile);

Q_SIGNALS:
    // What there is to say of the key changed: the hot key was taken, or the desktop
    // answered.
    void changed();

private:
    QString positionFile_;
    std::unique_ptr<GlobalHotKey> hotKey_;
    QKeySequence key_;
    bool asking_ = true;
    QString refusal_;
};
