#pragma once
// A key that reaches the program from anywhere on the desktop, whichever window has
// the keyboard. The window system decides whether it can be had: on X11 by a passive
// grab (x11hotkey.h), on a Wayland session through the desktop portal's global
// shortcuts where the desktop offers them (portalhotkey.h); elsewhere there is none.
#include <QKeySequence>
#include <QObject>
#include <QString>

class GlobalHotKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Takes the key (one key with its modifiers) in place of the one held before. False
    // when the window system has no such key or another program holds it already.
    virtual bool setKey(const QKeySequence &key) = 0;
    // Whether the desktop has the last word on the key: the key given is then the one
    // asked for, the desktop answers later (answered) and the user may change it in
    // the desktop's own settings.
    virtual bool desktopDecides() const { return false; }
    // The key as the desktop last said it is bound, where it decides; empty till then.
    virtual QString boundKey() const { return {}; }

Q_SIGNALS:
    void pressed();
    // The desktop's answer where it decides: the key bound (as it names it), or not
    // bound, with its reason.
    void answered(bool bound, const QString &text);
};

// The hot key's setting as it is written: "Meta+Space" is Super+Space.
inline const char *defaultHotKey()
{
    return "Meta+Space";
}
