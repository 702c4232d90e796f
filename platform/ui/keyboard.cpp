/*
 * Tracks whether the keyboard has been used in each window, so controls draw their focus frame
 * only for keyboard users. followKeyboardUse installs one application-wide filter that marks a
 * window with Qt::WA_KeyboardFocusChange on its first key press. showsFocusFrame reads that mark,
 * and paint code then calls drawFocusFrame. closeOnEscape adds a separate per-window filter that
 * closes the window on a bare Escape.
 */
#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

void drawFocusFrame(QPainter &p, const QRect &r, const QColor &back)
{
    p.save();
    // A face with lightness 0.3 gets a white frame; one at 0.5 or above gets a black one.
    const QColor ink = back.lightnessF() < 0.5 ? Qt::white : Qt::black;
    p.setPen(QPen(ink, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // drawRect with a 1-pixel pen covers one pixel more than r, so the shrink keeps the frame
    // inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

bool showsFocusFrame(const QWidget *w)
{
    return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {
class KeyboardUse : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                // The focused control painted no frame until now, so it is repainted to show one.
                if (QWidget *focus = window->focusWidget())
                    focus->update();
            }
        }
        // The key is never consumed and still reaches its target.
        return false;
    }
};
}  // namespace

void followKeyboardUse()
{
    static KeyboardUse *watcher = nullptr;
    // Calls made before the application exists do nothing, and later calls add no second filter.
    if (!watcher && qApp) {
        watcher = new KeyboardUse(qApp);
        qApp->installEventFilter(watcher);
    }
}

bool isPressKey(const QKeyEvent *e)
{
    const int key = e->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

namespace {
// Sees the Escape only once it has reached the window itself, so an open cell editor or
// list still takes its own Escape first.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || watched != parent())
            return false;
        auto *key = static_cast<QKeyEvent *>(e);
        // Escape with any modifier held is left to others.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        static_cast<QWidget *>(watched)->close();
        return true;
    }
};
}  // namespace

void closeOnEscape(QWidget *window)
{
    // The filter is the window's child, so it goes away with the window.
    window->installEventFilter(new EscapeCloses(window));
}
