#include "platform/ui/ownedwindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// A window manager may still activate the owner of a window-modal window when the owner
// is clicked; the owned window then takes the keyboard back, so typing reaches it.
class OwnerWatch : public QObject {
public:
    explicit OwnerWatch(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("OwnerWatch"));
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &OwnerWatch::onFocus);
    }

private:
    void onFocus(QWindow *focus)
    {
        QWindow *own = window_->windowHandle();
        if (!focus || !own || focus != own->transientParent() || !window_->isVisible()
            || window_->windowModality() == Qt::NonModal)
            return;
        QTimer::singleShot(0, window_, [w = QPointer<QWidget>(window_)] {
            if (w && w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
        });
    }

    QWidget *window_;
};
}  // namespace

void setWindowOwner(QWidget *window, QWidget *owner)
{
    if (!window || !owner)
        return;
    QWidget *top = owner->window();
    // Both need their window-system windows; an owner not yet shown gets one unmapped.
    top->winId();
    window->winId();
    if (window->windowHandle() && top->windowHandle())
        window->windowHandle()->setTransientParent(top->windowHandle());
    if (!window->findChild<OwnerWatch *>(QStringLiteral("OwnerWatch"), Qt::FindDirectChildrenOnly))
        new OwnerWatch(window);
}
