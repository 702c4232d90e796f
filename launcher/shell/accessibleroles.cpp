/*
 * Installs one accessibility factory that gives launcher widgets roles by class name: the ticking
 * clock becomes a pressable Clock, the planning table gets a titled grid interface, and top-level
 * windows of listed classes become Dialog or Window. Every other object gets nullptr from the
 * factory and so Qt's usual interfaces.
 */
#include "launcher/shell/accessibleroles.h"

#include "launcher/shell/gridaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QTableWidget>
#include <QWidget>

namespace {
class PressableClock : public QAccessibleWidget {
public:
    explicit PressableClock(QWidget *clock) : QAccessibleWidget(clock, QAccessible::Clock)
    {
        // The press action emits clicked only while the widget is enabled.
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "clicked");
    }
};

QAccessible::Role windowRole(const QString &className)
{
    // The windows that wait on the user's answer or edit one thing are dialogs.
    if (className == QLatin1String("TForm2") || className == QLatin1String("TAlarm1")
        || className == QLatin1String("TForm4"))
        return QAccessible::Dialog;
    if (className == QLatin1String("TForm1") || className == QLatin1String("TMainForm")
        || className == QLatin1String("TMainFormer") || className == QLatin1String("TForm3"))
        return QAccessible::Window;
    return QAccessible::NoRole;
}

QAccessibleInterface *launcherWidgets(const QString &className, QObject *object)
{
    // Qt asks the factory about every object; non-widgets are never given an interface here.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("TTickingClock"))
        return new PressableClock(w);
    if (className == QLatin1String("TPlanning"))
        return titledGridAccess(static_cast<QTableWidget *>(w));
    const QAccessible::Role role = windowRole(className);
    // Only a top-level window of a listed class gets the role; the same class used as a child
    // keeps Qt's usual interface.
    if (role != QAccessible::NoRole && w->isWindow())
        return new QAccessibleWidget(w, role);
    return nullptr;
}
}  // namespace

void installAccessibleRoles()
{
    // The static makes installFactory run once however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(launcherWidgets);
        return true;
    }();
    Q_UNUSED(installed);
}
