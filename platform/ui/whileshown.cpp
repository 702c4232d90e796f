/*
 * ShowWatch, a child of the widget that is destroyed with it, watches the widget's events. On Show
 * it refreshes first and then starts the timer, and on Hide it stops the timer. A widget already
 * visible is started at once.
 */
#include "platform/ui/whileshown.h"

#include "platform/core/secondtimer.h"

#include <QEvent>
#include <QWidget>

namespace {
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget *widget, SecondTimer *timer, std::function<void()> refresh)
        : QObject(widget), timer_(timer), refresh_(std::move(refresh))
    {
        widget->installEventFilter(this);
        if (widget->isVisible())
            shown();
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        // A minimised window is hidden as well.
        if (e->type() == QEvent::Show)
            shown();
        else if (e->type() == QEvent::Hide)
            timer_->stop();
        // Returning false lets the widget still receive every event.
        return false;
    }

private:
    void shown()
    {
        refresh_();
        timer_->start();
    }

    SecondTimer *timer_;
    std::function<void()> refresh_;
};
}  // namespace

void runWhileShown(QWidget *widget, SecondTimer *timer, std::function<void()> refresh)
{
    new ShowWatch(widget, timer, std::move(refresh));
}
