#include "platform/core/portalhotkey.h"

#include "platform/core/x11choice.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kShortcutId = QStringLiteral("show");

// One shortcut as the portal passes it: its id and its properties.
using Shortcut = QPair<QString, QVariantMap>;
using Shortcuts = QList<Shortcut>;

QDBusMessage portalCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kShortcuts, method);
}

// The portal's name for a key, from the names of the keyboard's key symbols.
QString keyName(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 'a'));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(char16_t(key));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    case Qt::Key_Pause: return QStringLiteral("Pause");
    default: return {};
    }
}

// The trigger descriptions the desktop gives for the shortcuts of an answer.
QString boundTrigger(const QVariantMap &results)
{
    Shortcuts shortcuts;
    results.value(QStringLiteral("shortcuts")).value<QDBusArgument>() >> shortcuts;
    for (const Shortcut &s : std::as_const(shortcuts))
        if (s.first == kShortcutId)
            return s.second.value(QStringLiteral("trigger_description")).toString();
    return {};
}
}  // namespace

void PortalHotKey::find(const QString &description, QObject *context, Found found)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!waylandSession() || !bus.isConnected()) {
        found(nullptr);
        return;
    }
    // Where the portal runs it answers at once; one the bus must start first is given
    // the bus's own time for that.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kShortcuts << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [description, found = std::move(found)](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         const QDBusMessage reply = w->reply();
                         const bool offered = reply.type() == QDBusMessage::ReplyMessage
                             && !reply.arguments().isEmpty()
                             && reply.arguments().first().value<QDBusVariant>().variant().toUInt() >= 1;
                         found(offered ? std::unique_ptr<PortalHotKey>(new PortalHotKey(description)) : nullptr);
                     });
}

PortalHotKey::PortalHotKey(QString description)
    : description_(std::move(description))
{
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<Shortcuts>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The slot takes the signal's message whole: QtDBus did not match a slot of its
    // typed arguments (o, s, t, a{sv}) to it.
    bus.connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                SLOT(activated(QDBusMessage)));
    auto *owner = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &newOwner) {
                ownerChanged(oldOwner, newOwner);
            });
}

QString PortalHotKey::triggerOf(const QKeySequence &key)
{
    if (key.count() != 1)
        return {};
    const QString name = keyName(key[0].key());
    if (name.isEmpty())
        return {};
    const Qt::KeyboardModifiers held = key[0].keyboardModifiers();
    QString trigger;
    for (const auto &[modifier, text] : {std::pair{Qt::ControlModifier, "CTRL+"},
                                          std::pair{Qt::AltModifier, "ALT+"},
                                          std::pair{Qt::ShiftModifier, "SHIFT+"},
                                          std::pair{Qt::MetaModifier, "LOGO+"}})
        if (held & modifier)
            trigger += QLatin1String(text);
    return trigger + name;
}

bool PortalHotKey::setKey(const QKeySequence &key)
{
    const QString trigger = triggerOf(key);
    if (trigger.isEmpty())
        return false;
    held_ = trigger;
    ask(trigger);
    return true;
}

void PortalHotKey::ask(const QString &trigger)
{
    // The key asked for already (the old key given back after a refused one) is not
    // asked again: a portal may open its settings at each request.
    if (trigger == trigger_)
        return;
    trigger_ = trigger;
    if (!session_.path().isEmpty())
        bind();
    else if (sessionRequest_.isEmpty())
        createSession();
}

void PortalHotKey::createSession()
{
    // The session's token names the launcher's shortcuts in the desktop's settings
    // where the portal knows no application id for it. Some portals take the shortcuts
    // with the session already.
    const QString token = QStringLiteral("quorvel%1").arg(++tokens_);
    sessionTrigger_ = trigger_;
    sessionRequest_ = request(QStringLiteral("CreateSession"),
                              {QVariantMap{{QStringLiteral("handle_token"), token},
                                           {QStringLiteral("session_handle_token"), QStringLiteral("QuorvelStart")},
                                           {QStringLiteral("shortcuts"), shortcuts()}}},
                              token);
}

void PortalHotKey::ownerChanged(const QString &oldOwner, const QString &newOwner)
{
    if (!oldOwner.isEmpty()) {
        // The session and the requests ended with the portal that had them.
        for (QString *path : {&sessionRequest_, &bindRequest_}) {
            if (!path->isEmpty())
                forget(*path);
            path->clear();
        }
        session_ = QDBusObjectPath();
        trigger_.clear();
        bound_.clear();
    }
    // A portal started anew knows nothing of the launcher's shortcut.
    if (!newOwner.isEmpty() && !held_.isEmpty()) {
        askAgain_ = true;
        ask(held_);
    }
}

QVariant PortalHotKey::shortcuts() const
{
    return QVariant::fromValue(Shortcuts{
        {kShortcutId, QVariantMap{{QStringLiteral("description"), description_},
                                  {QStringLiteral("preferred_trigger"), trigger_}}}});
}

void PortalHotKey::bind()
{
    const QString token = QStringLiteral("quorvel%1").arg(++tokens_);
    bindRequest_ = request(QStringLiteral("BindShortcuts"),
                           {QVariant::fromValue(session_), shortcuts(), QString(),
                            QVariantMap{{QStringLiteral("handle_token"), token}}},
                           token);
}

QString PortalHotKey::request(const QString &method, const QList<QVariant> &arguments,
                              const QString &token)
{
    // The answer may come before the call returns: its request object is listened to
    // first, under the name the portal makes from the caller's bus name and the token.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    bus.connect(kService, path, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), this, SLOT(responded(uint, QVariantMap, QDBusMessage)));
    QDBusMessage call = portalCall(method);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (w->isError())
            failed(path, w->error().message());
    });
    return path;
}

void PortalHotKey::responded(uint response, const QVariantMap &results, const QDBusMessage &message)
{
    const QString path = message.path();
    if (path != sessionRequest_ && path != bindRequest_)
        return;
    if (response != 0) {
        // A portal started anew may find the session it had before still held by the
        // desktop's side, which refuses another of the same name (the name keeps the
        // user's settings of the key) but lets go of it as it refuses: asked once more.
        if (path == sessionRequest_ && askAgain_) {
            askAgain_ = false;
            forget(path);
            sessionRequest_.clear();
            createSession();
            return;
        }
        failed(path, response == 1 ? tr("the key was not confirmed") : tr("the desktop refused it"));
        return;
    }
    if (path == sessionRequest_) {
        askAgain_ = false;
        // The handle comes as a string from some portals and as an object path from others.
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        forget(path);
        session_ = QDBusObjectPath(handle.userType() == qMetaTypeId<QDBusObjectPath>()
                                       ? handle.value<QDBusObjectPath>().path()
                                       : handle.toString());
        sessionRequest_.clear();
        // A portal that took the shortcut with the session says so in its answer; the
        // others bind it now, as does a key changed while the session was being made.
        if (results.contains(QStringLiteral("shortcuts")) && trigger_ == sessionTrigger_)
            bound(results);
        else
            bind();
        return;
    }
    forget(path);
    bindRequest_.clear();
    bound(results);
}

void PortalHotKey::bound(const QVariantMap &results)
{
    bound_ = boundTrigger(results);
    Q_EMIT answered(true, bound_);
}

void PortalHotKey::failed(const QString &path, const QString &why)
{
    if (path == sessionRequest_)
        sessionRequest_.clear();
    else if (path == bindRequest_)
        bindRequest_.clear();
    else
        return;
    forget(path);
    trigger_.clear();  // so that the key may be asked for again
    Q_EMIT answered(false, why);
}

void PortalHotKey::forget(const QString &path)
{
    QDBusConnection::sessionBus().disconnect(
        kService, path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
        this, SLOT(responded(uint, QVariantMap, QDBusMessage)));
}

void PortalHotKey::activated(const QDBusMessage &message)
{
    // The session, the shortcut's id, the time and options.
    const QList<QVariant> args = message.arguments();
    if (args.size() >= 2 && args[0].value<QDBusObjectPath>() == session_ && args[1].toString() == kShortcutId)
        Q_EMIT pressed();
}
