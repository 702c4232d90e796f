#pragma once
// The global hot key on a Wayland session: the desktop portal's global shortcuts, where
// the desktop offers them. The launcher opens a session of its own with the portal and
// binds one shortcut in it, its key given as the preferred trigger; the desktop decides
// the key in the end (it may ask the user, or keep the one the user chose in its own
// settings) and says when it is pressed. The session lasts as long as the program's
// connection to the session bus.
#include "platform/core/globalhotkey.h"

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>
#include <memory>

class QDBusMessage;

class PortalHotKey : public GlobalHotKey {
    Q_OBJECT
public:
    // The shortcut, shown to the user as the description; null where the session is not
    // a Wayland one or its portal offers no global shortcuts (asked once, waiting a few
    // seconds at most).
    static std::unique_ptr<PortalHotKey> create(const QString &description, QObject *parent = nullptr);

    // Asks the desktop to bind the key; the answer comes later (bound, refused). False
    // only for a key the portal cannot name.
    bool setKey(const QKeySequence &key) override;
    bool desktopDecides() const override { return true; }
    QString boundKey() const override { return bound_; }

    // The key as the portal's shortcuts spell it ("LOGO+space"); empty where it has no
    // such name.
    static QString triggerOf(const QKeySequence &key);

private Q_SLOTS:
    void responded(uint response, const QVariantMap &results, const QDBusMessage &message);
    void activated(const QDBusMessage &message);

private:
    PortalHotKey(QString description, QObject *parent);
    // Sends a request of the portal's, whose answer comes as a Response from the request
    // object named by the token; gives that object's path.
    QString request(const QString &method, const QList<QVariant> &arguments, const QString &token);
    // The shortcut as the portal takes it, its key the one asked for.
    QVariant shortcuts() const;
    void bind();
    void bound(const QVariantMap &results);
    // A request that came to nothing: said, and no longer listened to.
    void failed(const QString &path, const QString &why);
    void forget(const QString &path);

    QString description_;
    QDBusObjectPath session_;
    QString sessionRequest_, bindRequest_;
    QString trigger_;         // the key to ask for
    QString sessionTrigger_;  // the key the session was asked for with
    QString bound_;
    int tokens_ = 0;
};
