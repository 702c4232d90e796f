/*
 * X11UserTime, an application-wide event filter, keeps the timestamp of the latest key or button
 * event. X11StartupNotice is made only where x11Root finds X11. begin numbers each start, builds
 * an id that carries that time, and sends a "new" message, while failed sends "remove" for an id.
 * send makes a hidden sender window on first use and cuts each message into 20-byte client
 * messages to the root window. The destructor destroys that window.
 */
#include "platform/ui/x11desktopstartup.h"

#include "platform/ui/x11root.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QInputEvent>
#include <QSysInfo>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
xcb_connection_t *xcb(void *c)
{
    return static_cast<xcb_connection_t *>(c);
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
    // The reply is allocated by xcb and freed with free; with no reply the atom is none.
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}
}  // namespace

X11UserTime::X11UserTime()
{
    QCoreApplication::instance()->installEventFilter(this);
}

X11UserTime::~X11UserTime()
{
    // The application may already be gone when this is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool X11UserTime::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // On X11 Qt stamps an input event with the server's time of the X event (a
        // 32-bit count of milliseconds); an event Qt makes itself may carry none.
        if (const auto stamp = quint32(static_cast<const QInputEvent *>(event)->timestamp()))
            last_ = stamp;
        break;
    default:
        break;
    }
    // Returning false lets every event go on to its receiver.
    return false;
}

std::unique_ptr<X11StartupNotice> X11StartupNotice::create()
{
    const std::optional<X11Root> x11 = x11Root();
    // The notice always announces screen 0.
    return x11 ? std::unique_ptr<X11StartupNotice>(new X11StartupNotice(x11->connection, x11->root, 0))
               : nullptr;
}

X11StartupNotice::X11StartupNotice(void *connection, quint32 root, int screen)
    : connection_(connection), root_(root), screen_(screen)
{
}

X11StartupNotice::~X11StartupNotice()
{
    if (window_) {
        xcb_destroy_window(xcb(connection_), window_);
        xcb_flush(xcb(connection_));
    }
}

QByteArray X11StartupNotice::message(const char *kind,
                                     const QList<std::pair<const char *, QString>> &fields)
{
    QByteArray out = QByteArray(kind) + ':';
    for (const auto &[key, value] : fields) {
        QByteArray quoted = value.toUtf8();
        // Backslashes are doubled first, so the ones added before quotes are not doubled again:
        // say "hi" becomes say \"hi\", giving remove: ID="say \"hi\"".
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        out += ' ' + QByteArray(key) + "=\"" + quoted + '"';
    }
    return out;
}

QString X11StartupNotice::startupId(const DesktopProgram &program, int sequence, quint32 userTime)
{
    // Unique on this display: the launcher, its process, the host, the entry and a count.
    QString id = QStringLiteral("QuorvelStart-%1-%2-%3-%4")
                     .arg(getpid())
                     .arg(QSysInfo::machineHostName(), QFileInfo(program.file).completeBaseName())
                     .arg(sequence);
    if (userTime)
        id += QStringLiteral("_TIME%1").arg(userTime);
    return id;
}

QString X11StartupNotice::begin(const DesktopProgram &program)
{
    // Incremented first, so the first start is 1; before any input the user time is 0 and the id
    // gets no _TIME suffix.
    const QString id = startupId(program, ++sequence_, userTime_.last());
    // The icon file comes first, then the first icon name; with neither the ICON field is left
    // out.
    const QString icon = program.iconFile.isEmpty() ? program.iconNames.value(0) : program.iconFile;
    QList<std::pair<const char *, QString>> fields{{"ID", id},
                                                   {"NAME", program.name},
                                                   {"SCREEN", QString::number(screen_)},
                                                   {"APPLICATION_ID", program.file}};
    if (!icon.isEmpty())
        fields.append({"ICON", icon});
    send(message("new", fields));
    return id;
}

void X11StartupNotice::failed(const QString &id)
{
    send(message("remove", {{"ID", id}}));
}

void X11StartupNotice::send(const QByteArray &text)
{
    xcb_connection_t *c = xcb(connection_);
    if (!window_) {
        // The protocol's messages come from a window of the sender's own.
        window_ = xcb_generate_id(c);
        // Override-redirect keeps the window manager from managing this input-only 1×1 window
        // placed off screen.
        const quint32 overrideRedirect = 1;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, root_, -100, -100, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        beginAtom_ = atom(c, "_NET_STARTUP_INFO_BEGIN");
        moreAtom_ = atom(c, "_NET_STARTUP_INFO");
    }
    // In pieces of 20 bytes, the text ending with its zero byte: the first piece as the
    // beginning of a message, the others as its continuation.
    const QByteArray bytes = text + '\0';
    // A 45-byte text plus its zero is 46 bytes, sent as pieces at 0, 20 and 40, the last holding 6
    // bytes after zero-initialised padding.
    for (qsizetype at = 0; at < bytes.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window_;
        event.type = at == 0 ? beginAtom_ : moreAtom_;
        std::memcpy(event.data.data8, bytes.constData() + at, size_t(std::min<qsizetype>(20, bytes.size() - at)));
        // Sent to the root window to the clients that listen there for property changes, with no
        // propagation.
        xcb_send_event(c, 0, root_, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
    // Without the flush the requests could stay buffered in the connection.
    xcb_flush(c);
}
