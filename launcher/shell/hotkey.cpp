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

LauncherHotKey::LauncherHotKey(QString positionFile, std::unique_ptr<GlobalHotKey> hotKey)
    : positionFile_(std::move(positionFile)), hotKey_(std::move(hotKey))
{
    const QString text = QSettings(positionFile_, QSettings::IniFormat)
                             .value(QStringLiteral("HotKey/Key"), QLatin1String(defaultHotKey()))
                             .toString();
    key_ = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (hotKey_ && !hotKey_->setKey(key_))
        qWarning("The hot key %s cannot be had: another program holds it, or there is no such key.",
                 qPrintable(text));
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
        hotKey_->setKey(key_);
        return false;
    }
    try {
        saveIniSection(positionFile_, "HotKey", "Key=" + keyText(key).toUtf8() + "\r\n");
    } catch (const AppError &) {
        hotKey_->setKey(key_);
        throw;
    }
    key_ = key;
    return true;
}

std::unique_ptr<LauncherHotKey> LauncherHotKey::start(const QString &positionFile)
{
    // On a Wayland session the portal's shortcut reaches every window, where the desktop
    // offers one; a grab under XWayland would reach only the X11 windows.
    std::unique_ptr<GlobalHotKey> key = PortalHotKey::create(
        QCoreApplication::translate("LauncherHotKey", "Show the main screen of Quorvel Start"));
    if (!key)
        key = X11HotKey::create();
    if (key) {
        QObject::connect(key.get(), &GlobalHotKey::pressed, [] { hotKeyPressed(); });
        QObject::connect(key.get(), &GlobalHotKey::answered, [](bool bound, const QString &text) {
            if (!bound)
                qWarning("The desktop did not bind the hot key: %s", qPrintable(text));
        });
    }
    return std::make_unique<LauncherHotKey>(positionFile, std::move(key));
}
