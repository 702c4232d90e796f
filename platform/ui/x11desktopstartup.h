#pragma once
// Startup notification on X11: the start of a program from a desktop entry is announced
// to the desktop by a "new:" message on the root window (the desktop may show it
// starting, and the program's first window, which finds the id in its
// DESKTOP_STARTUP_ID, gets the focus), and taken back by "remove:" when the start
// failed, as the desktops' startup notification protocol has it. The program itself
// ends the notice when its window is up.
//
// The id ends in "_TIME<t>", t the X server time of the user's last key or click in the
// launcher, the one that started the program: a window manager that keeps windows from
// taking the focus away from what the user does since then gives it to the new window.
#include "platform/core/desktopentries.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <memory>
#include <utility>

// The X server time of the user's last key or mouse button in the program, as the
// window system stamped the event; 0 before the first. Watches every input event of
// the application while it lives.
class X11UserTime : public QObject {
public:
    X11UserTime();
    ~X11UserTime() override;
    quint32 last() const { return last_; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    quint32 last_ = 0;
};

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
    // The id of the sequence-th start of the program from this launcher, with the time
    // of the user's action where there is one (not 0).
    static QString startupId(const DesktopProgram &program, int sequence, quint32 userTime);

private:
    X11StartupNotice(void *connection, quint32 root, int screen);
    void send(const QByteArray &message);

    void *connection_;  // xcb_connection_t, owned by Qt
    quint32 root_;
    int screen_;
    quint32 window_ = 0;  // made on the first message, the messages' sender
    quint32 beginAtom_ = 0, moreAtom_ = 0;
    int sequence_ = 0;
    X11UserTime userTime_;
};
