/*
 * Reads the stored key at construction, then binds it once take is handed a platform hot key,
 * either directly or after start's portal search falls back to an X11 grab. Presses go to the main
 * screen or the front window, and later portal answers record a refusal. change swaps keys so that
 * a failed bind or write leaves the old key bound and stored.
 */
#include "launcher/shell/hotkey.h"

#include "launcher/common/programstate.h"
#include "launcher/shell/controlbox.h"
#include "launcher/shell/frontwindow.h"
#include "platform/core/apperror.h"
#include "platform/core/globalhotkey.h"
#include "platform/core/portalhotkey.h"
#include "platform/ui/position.h"
#include "platform/ui/x11hotkey.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
void hotKeyPressed()
{
    const WindowSet &w = windowSet();
    TForm1 *box = w.Form1.form();
    const QWidget *front = frontWindow(w);
    // Over the control box or the planner, the key switches to the main screen; any other front
    // window is raised instead.
    if (box && (front == w.Form1.widget() || front == w.MainFormer.widget()))
        box->showMainScreen();
    else
        bringFrontWindowForward(w);
}

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::PortableText);
}
}  // namespace

LauncherHotKey::LauncherHotKey(QString positionFile) : positionFile_(std::move(positionFile))
{
    const QString text = QSettings(positionFile_, QSettings::IniFormat)
                             .value(QStringLiteral("HotKey/Key"), QLatin1String(defaultHotKey()))
                             .toString();
    key_ = QKeySequence::fromString(text, QKeySequence::PortableText);
}

LauncherHotKey::LauncherHotKey(QString positionFile, std::unique_ptr<GlobalHotKey> hotKey)
    : LauncherHotKey(std::move(positionFile))
{
    take(std::move(hotKey));
}

void LauncherHotKey::take(std::unique_ptr<GlobalHotKey> hotKey)
{
    // Asking ends here even when no hot key was found, so available() then tells the outcome.
    asking_ = false;
    hotKey_ = std::move(hotKey);
    if (hotKey_) {
        connect(hotKey_.get(), &GlobalHotKey::pressed, this, [] { hotKeyPressed(); });
        connect(hotKey_.get(), &GlobalHotKey::answered, this, [this](bool bound, const QString &text) {
            // A successful bind clears the last refusal.
            refusal_ = bound ? QString() : text;
            if (!bound)
                qWarning("The desktop did not bind the hot key: %s", qPrintable(text));
            Q_EMIT changed();
        });
        // A failed bind leaves the key stored but unheld; it is only warned about.
        if (!hotKey_->setKey(key_))
            qWarning("The hot key %s cannot be had: another program holds it, or there is no such key.",
                     qPrintable(keyText(key_)));
    }
    Q_EMIT changed();
}

LauncherHotKey::~LauncherHotKey() = default;

bool LauncherHotKey::desktopDecides() const
{
    return hotKey_ && hotKey_->desktopDecides();
}

QString LauncherHotKey::boundKey() const
{
    return hotKey_ ? hotKey_->boundKey() : QString();
}

bool LauncherHotKey::change(const QKeySequence &key)
{
    if (!hotKey_)
        return false;
    if (!hotKey_->setKey(key)) {
        // Binds the old key again so the failed attempt does not leave none held.
        hotKey_->setKey(key_);
        return false;
    }
    try {
        saveIniSection(positionFile_, "HotKey", "Key=" + keyText(key).toUtf8() + "\r\n");
    } catch (const AppError &) {
        // The new key was already bound; it is swapped back before the error goes on.
        hotKey_->setKey(key_);
        throw;
    }
    // key_ moves only after both binding and storing succeed.
    key_ = key;
    return true;
}

std::unique_ptr<LauncherHotKey> LauncherHotKey::start(const QString &positionFile)
{
    auto hotKey = std::make_unique<LauncherHotKey>(positionFile);
    // On a Wayland session the portal's shortcut reaches every window, where the desktop
    // offers one; a grab under XWayland would reach only the X11 windows.
    LauncherHotKey *self = hotKey.get();
    PortalHotKey::find(
        QCoreApplication::translate("LauncherHotKey", "Show the main screen of Quorvel Start"), self,
        [self](std::unique_ptr<PortalHotKey> portal) {
            std::unique_ptr<GlobalHotKey> key = std::move(portal);
            // With no portal shortcut on offer, an X11 grab is tried.
            if (!key)
                key = X11HotKey::create();
            self->take(std::move(key));
        });
    return hotKey;
}
