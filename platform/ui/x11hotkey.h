#pragma once
// The global hot key on X11: a passive grab of the key on the root window, for every
// state of Caps Lock and Num Lock, over Qt's own connection to the X server.
#include "platform/core/globalhotkey.h"

#include <QAbstractNativeEventFilter>
#include <memory>

class X11HotKey : public GlobalHotKey, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Null where the program does not run on X11.
    static std::unique_ptr<X11HotKey> create(QObject *parent = nullptr);
    ~X11HotKey() override;

    bool setKey(const QKeySequence &key) override;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

    // The X key symbol and modifier mask of a Qt key combination; 0 where there is none.
    static quint32 keySymOf(Qt::Key key);
    static quint16 modifiersOf(Qt::KeyboardModifiers modifiers);

private:
    X11HotKey(void *connection, quint32 root, QObject *parent);
    void release();

    void *connection_;  // xcb_connection_t, owned by Qt
    quint32 root_;
    quint8 keycode_ = 0;
    quint16 modifiers_ = 0;
};
