#include "platform/ui/topmost.h"

#include <QWidget>
#include <QWindow>

TTopMost::TTopMost(QWidget *window) : QObject(window), window_(window) {}

bool TTopMost::onTop() const
{
    return window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TTopMost::setOnTop(bool on)
{
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow *handle = window_->windowHandle()) {
        // Tell the window system directly and keep the widget's record in step.
        window_->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        // Not created yet: the flag is simply taken along when it is.
        window_->setWindowFlags(flags);
    }
    if (on && window_->isVisible())
        window_->raise();
}
