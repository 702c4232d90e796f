#include "platform/ui/centring.h"

#include "platform/core/screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

Centring::Centring(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

void Centring::centre()
{
    place();
}

void Centring::place()
{
    // The inside is placed, not the frame: a move of a hidden window is taken as the
    // inside's place by some window managers and as the frame's by others.
    const QSize outer = window_->size().grownBy(frame_);
    const QPoint frameAt = screeninfo::centred(outer);
    window_->setGeometry(QRect(frameAt + QPoint(frame_.left(), frame_.top()), window_->size()));
}

bool Centring::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == window_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)
        && window_->isVisible() && window_->windowHandle()) {
        const QMargins now = window_->windowHandle()->frameMargins();
        if (!now.isNull() && now != frame_) {
            frame_ = now;
            // The first frame drawn: the showing is set right now that it is known.
            if (!std::exchange(frameKnown_, true))
                place();
        }
    }
    return QObject::eventFilter(watched, e);
}
