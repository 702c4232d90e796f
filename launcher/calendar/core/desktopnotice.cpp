/*
 * Sends a desktop notification through the freedesktop Notifications service on the session bus;
 * false means there is no session bus or the message was not sent.
 */
#include "launcher/calendar/core/desktopnotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace desktopnotice {

bool show(const QString &summary, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << QStringLiteral("Quorvel Start") << 0u << QStringLiteral("org.quorvel.QuorvelStart")
         << summary << body << QStringList() << QVariantMap{} << -1;
    // send does not wait for a reply, so true does not prove the notice appeared.
    return bus.send(call);
}
}  // namespace desktopnotice
