/*
 * Two window checks for tests. unnamedControls walks the accessibility tree from a window and
 * lists the controls that would be announced without a name. lowContrastTexts visits the window
 * and its visible, non-window descendants. For each, it works out the text's colour and what that
 * text is drawn on, then lists those whose contrast is below 4.5:1. contrastRatio compares two
 * colours by their sRGB relative luminance. lightPalette and darkPalette give two palettes to run
 * the contrast check under.
 */
#include "tests/support/windowchecks.h"

#include "platform/ui/colorspeedbutton.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// Roles that take input count as interactive. Any other widget counts only if it accepts Tab focus
// and is not itself a window.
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
    case QAccessible::PageTab: return true;
    default: break;
    }
    // A control of our own that takes the keyboard is interactive whatever its role.
    auto *w = qobject_cast<QWidget *>(a->object());
    // An interface with no QWidget behind it, such as a child element, fails the cast and so
    // counts only through its role.
    return w && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow();
}

// A control is named by class and object name. An element with no object of its own is given by
// role number and its parent's object name instead.
QString describe(QAccessibleInterface *a)
{
    const QObject *o = a->object();
    if (!o)
        return QStringLiteral("(role %1 in %2)")
            .arg(a->role())
            .arg(a->parent() && a->parent()->object() ? a->parent()->object()->objectName()
                                                      : QString());
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
}

void walk(QAccessibleInterface *a, QStringList &out)
{
    // An invisible interface is skipped with its whole subtree, so hidden pages add nothing.
    if (!a || a->state().invisible)
        return;
    // A name made only of whitespace counts as no name.
    if (interactive(a) && a->text(QAccessible::Name).trimmed().isEmpty())
        out << describe(a);
    // Table cells and list rows are named by their contents; the views themselves count.
    if (a->role() == QAccessible::Table || a->role() == QAccessible::Tree
        || a->role() == QAccessible::List)
        return;
    // Depth-first, so the list follows the order of the tree.
    for (int i = 0; i < a->childCount(); ++i)
        walk(a->child(i), out);
}
}  // namespace

// Each entry reads as describe() gives it; an empty list means every interactive control has a
// name.
QStringList unnamedControls(QWidget *window)
{
    QStringList out;
    walk(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

namespace {
double luminance(const QColor &c)
{
    // Turns a 0–1 sRGB channel into linear light, with a straight segment below 0.04045. #777777
    // gives about 0.1845, and white gives 1.
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    // The weights add up to 1, so the luminance runs from 0 for black to 1 for white.
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

// What a widget's text is drawn on: its own background where it paints one, else that
// of the nearest ancestor that does.
QColor backgroundOf(const QWidget *w)
{
    // Starts at the widget itself and walks up. A TColorSpeedButton's face colour wins over any
    // palette.
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *b = qobject_cast<const TColorSpeedButton *>(p))
            return b->faceColor();
        // A widget that fills its background, or a window, shows its palette's background role in
        // the Active group.
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(QPalette::Active, p->backgroundRole());
    }
    // Reached only when w is null, as for a parentless check box, because the walk otherwise ends
    // at a parentless widget, which is a window.
    return Qt::white;
}

QString name(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
}

class Collector {
public:
    QStringList out;

    // Blank text is skipped, and a ratio of 4.5 or more passes. #777777 on white gives 1.05/0.2345
    // ≈ 4.48 and is reported as "4.48:1", along with the first 20 characters.
    void check(const QObject *where, const QString &text, const QColor &fg, const QColor &bg)
    {
        if (text.trimmed().isEmpty() || contrastRatio(fg, bg) >= 4.5)
            return;
        out << QStringLiteral("%1: '%2' %3 on %4 (%5:1)")
                   .arg(name(where), text.left(20), fg.name(), bg.name())
                   .arg(contrastRatio(fg, bg), 0, 'f', 2);
    }

    void checkItems(const QAbstractItemView *view)
    {
        const QAbstractItemModel *m = view->model();
        if (!m)
            return;
        const QPalette &pal = view->palette();
        // Checks at most the first 100 rows, but every column of each.
        const int rows = std::min(m->rowCount(), 100);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                const QVariant fg = i.data(Qt::ForegroundRole);
                const QVariant bg = i.data(Qt::BackgroundRole);
                // A cell's own foreground colour wins over the palette's Text. Its background
                // counts only if the brush has a style; otherwise Base is used.
                check(view, i.data(Qt::DisplayRole).toString(),
                      fg.isValid() ? fg.value<QBrush>().color()
                                   : pal.color(QPalette::Active, QPalette::Text),
                      bg.isValid() && bg.value<QBrush>().style() != Qt::NoBrush
                          ? bg.value<QBrush>().color()
                          : pal.color(QPalette::Active, QPalette::Base));
            }
    }

    void checkWidget(const QWidget *w)
    {
        const QPalette &pal = w->palette();
        auto colour = [&](QPalette::ColorRole role) { return pal.color(QPalette::Active, role); };
        // TColorSpeedButton comes first so its own font and face colours are used. Radio and check
        // boxes come before the general button branch because they draw WindowText on their
        // parent's background, not ButtonText on a button face.
        if (auto *b = qobject_cast<const TColorSpeedButton *>(w))
            check(w, b->text(), b->fontColor(), b->faceColor());
        else if (auto *l = qobject_cast<const QLabel *>(w))
            check(w, l->text(), colour(l->foregroundRole()), backgroundOf(l));
        else if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w))
            check(w, static_cast<const QAbstractButton *>(w)->text(), colour(QPalette::WindowText),
                  backgroundOf(w->parentWidget()));
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            check(w, g->title(), colour(QPalette::WindowText), backgroundOf(g));
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            check(w, button->text(), colour(QPalette::ButtonText), colour(QPalette::Button));
        else if (auto *e = qobject_cast<const QLineEdit *>(w))
            check(w, e->text().isEmpty() ? QStringLiteral("text") : e->text(),
                  colour(QPalette::Text), colour(QPalette::Base));
        else if (qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
            check(w, QStringLiteral("text"), colour(QPalette::Text), colour(QPalette::Base));
        else if (auto *v = qobject_cast<const QAbstractItemView *>(w))
            checkItems(v);
    }
};
}  // namespace

// The order of a and b does not matter. The result runs from 1 for equal colours to
// (1+0.05)/(0+0.05) = 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette lightPalette()
{
    // QPalette's button-and-window constructor derives the remaining roles from this one grey.
    QPalette p(QColor(239, 239, 239), QColor(239, 239, 239));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    return p;
}

QPalette darkPalette()
{
    // Light text on dark faces everywhere, as dark desktop themes set it.
    QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

QStringList lowContrastTexts(QWidget *window, const QList<QWidget *> &skip)
{
    Collector c;
    // findChildren searches the whole subtree. The window is put at the front so its own text is
    // checked too.
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : all) {
        // Drops widgets hidden relative to the window and any nested top-level window under it.
        // The window itself passes, since for it both sides of the test are true.
        if (!w->isVisibleTo(window) || w->isWindow() != (w == window))
            continue;
        bool skipped = false;
        // A widget is skipped if it or any of its ancestors is in skip, so listing a container
        // leaves out everything inside it.
        for (QWidget *s : skip)
            skipped = skipped || s == w || s->isAncestorOf(w);
        if (!skipped)
            c.checkWidget(w);
    }
    return c.out;
}
