#pragma once
// A key that reaches the program from anywhere on the desktop, whichever window has
// the keyboard. The window system decides whether it can be had: on X11 by a passive
// grab (x11hotkey.h); elsewhere there is none yet.
#include <QKeySequence>
#include <QObject>

class GlobalHotKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Takes the key (one key with its modifiers) in place of the one held before. False
    // when the window system has no such key or another program holds it already.
    virtual bool setKey(const QKeySequence &key) = 0;

Q_SIGNALS:
    void pressed();
};

// The hot key's setting as it is written: "Meta+Space" is Super+Space.
inline const char *defaultHotKey()
{
    return "Meta+Space";
}
