#pragma once
// The global hot key on a Wayland session: the desktop portal's global shortcuts, where
// the desktop offers them. The launcher opens a session of its own with the portal and
// binds one shortcut in it, its key given as the preferred trigger; the desktop decides
// the key in the end (it may ask the user, or keep the one the user chose in its own
// settings) and says when it is pressed. The session lasts as long as the program's
// connection to the session bus, or the portal: a portal started again is asked again.
#include "platform/core/globalhotkey.h"

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class QDBusMessage;

class PortalHotKey : public GlobalHotKey {
    Q_OBJECT
public:
    // Asks whether the session's portal offers global shortcuts without waiting for the
    // answer (a portal the bus must start first may take seconds): found is called once,
    // from the event loop, with the shortcut (shown to the user as the description) or
    // with null where the portal offers none or gave no answer in the bus's time. Outside
    // a Wayland session it is called at once, with null. Nothing is called once context
    // is gone.
    using Found = std::function<void(std::unique_ptr<PortalHotKey>)>;
    static void find(const QString &description, QObject *context, Found found);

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
    explicit PortalHotKey(QString description);
    // Asks for the key unless it is the one asked for already.
    void ask(const QString &trigger);
    void createSession();
    // The portal ended, started, or handed its name on (an owner empty where none).
    void ownerChanged(const QString &oldOwner, const QString &newOwner);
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
    QString held_;            // the key given last, asked for again of a new portal
    QString trigger_;         // the key asked for; empty once refused
    QString sessionTrigger_;  // the key the session was asked for with
    QString bound_;
    int tokens_ = 0;
    bool askAgain_ = false;  // a portal started anew: its first refused session asked again
};
