#pragma once
// Startup notification on X11: the start of a program from a desktop entry is announced
// to the desktop by a "new:" message on the root window (the desktop may show it
// starting, and the program's first window, which finds the id in its
// DESKTOP_STARTUP_ID, gets the focus), and taken back by "remove:" when the start
// failed, as the desktops' startup notification protocol has it. The program itself
// ends the notice when its window is up.
#include "platform/core/desktopentries.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <utility>

class X11StartupNotice : public StartupNotice {
public:
    // Null where the program does not run on X11.
    static std::unique_ptr<X11StartupNotice> create();
    ~X11StartupNotice() override;

    QString begin(const DesktopProgram &program) override;
    void failed(const QString &id) override;

    // One message of the protocol: its kind ("new", "remove") and its fields, each value
    // quoted with its quotes and backslashes escaped.
    static QByteArray message(const char *kind, const QList<std::pair<const char *, QString>> &fields);

private:
    X11StartupNotice(void *connection, quint32 root, int screen);
    void send(const QByteArray &message);

    void *connection_;  // xcb_connection_t, owned by Qt
    quint32 root_;
    int screen_;
    quint32 window_ = 0;  // made on the first message, the messages' sender
    quint32 beginAtom_ = 0, moreAtom_ = 0;
    int sequence_ = 0;
};
