#include "launcher/shell/hotkey.h"

#include "launcher/common/programstate.h"
#include "launcher/shell/controlbox.h"
#include "launcher/shell/frontwindow.h"
#include "platform/ui/x11hotkey.h"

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
}  // namespace

std::unique_ptr<GlobalHotKey> startHotKey(const QString &positionFile)
{
    std::unique_ptr<GlobalHotKey> hotKey = X11HotKey::create();
    if (!hotKey)
        return nullptr;
    const QString text = QSettings(positionFile, QSettings::IniFormat)
                             .value(QStringLiteral("HotKey/Key"), QLatin1String(defaultHotKey()))
                             .toString();
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (!hotKey->setKey(key))
        qWarning("The hot key %s cannot be had: another program holds it, or there is no such key.",
                 qPrintable(text));
    QObject::connect(hotKey.get(), &GlobalHotKey::pressed, [] { hotKeyPressed(); });
    return hotKey;
}
