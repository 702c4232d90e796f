#include "tests/support/windowchecks.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace {
bool interactive(QAccessibleInterface *a)
{
    switch (a->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
        return true;
    default:
        break;
    }
    // A control of our own that takes the keyboard is interactive whatever its role.
    auto *w = qobject_cast<QWidget *>(a->object());
    return w && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow();
}

QString describe(QAccessibleInterface *a)
{
    const QObject *o = a->object();
    if (!o)
        return QStringLiteral("(role %1 in %2)").arg(a->role()).arg(a->parent() && a->parent()->object() ? a->parent()->object()->objectName() : QString());
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
}

void walk(QAccessibleInterface *a, QStringList &out)
{
    if (!a || a->state().invisible)
        return;
    if (interactive(a) && a->text(QAccessible::Name).trimmed().isEmpty())
        out << describe(a);
    // Table cells and list rows are named by their contents; the views themselves count.
    if (a->role() == QAccessible::Table || a->role() == QAccessible::Tree
        || a->role() == QAccessible::List)
        return;
    for (int i = 0; i < a->childCount(); ++i)
        walk(a->child(i), out);
}
}  // namespace

QStringList unnamedControls(QWidget *window)
{
    QStringList out;
    walk(QAccessible::queryAccessibleInterface(window), out);
    return out;
}
