/*
 * TickThread sleeps with a sleeper taken from the clock source seam on the creating thread, and
 * emits tick each second until stop wakes it. setClockMode makes and ends that thread, and its
 * tick reaches onTick on the GUI thread through a queued connection. onTick keeps the whole second
 * shown and, while visible, renders the hands into the canvas pixmap and asks for a paint. While
 * hidden it only marks the canvas stale, and paintEvent renders before it copies.
 */
#include "platform/ui/tickingclock.h"

#include "platform/core/clocksource.h"
#include "platform/core/dialpoint.h"
#include "platform/core/secondticks.h"
#include "platform/ui/keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

TickThread::TickThread(QObject *parent)
    : QThread(parent), sleeper_(clocksource::sleeperSeam().get())
{
}

void TickThread::stop()
{
    wakeup_.wake();
}

void TickThread::run()
{
    // setClockMode waits for this to return after calling stop, so the thread ends only through
    // the wakeup.
    tickEverySecond(sleeper_, wakeup_, [this] { Q_EMIT tick(); });
}

TTickingClock::TTickingClock(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TTickingClock::~TTickingClock()
{
    // Stops and joins the tick thread, so it no longer runs once the widget is destroyed.
    setClockMode(false);
}

void TTickingClock::setFace(const QPixmap &face)
{
    face_ = face;
    setFixedSize(face.deviceIndependentSize().toSize());
    render();
}

void TTickingClock::setHandLengths(int hour, int minute, int second)
{
    hourLen_ = hour;
    minuteLen_ = minute;
    secondLen_ = second;
    render();
}

void TTickingClock::setClockMode(bool on)
{
    if (on == clockMode())
        return;
    if (on) {
        // Draws the current time at once instead of waiting up to a second for the first tick.
        onTick();
        thread_ = new TickThread(this);
        // Queued: the tick is handled on the GUI thread.
        connect(thread_, &TickThread::tick, this, &TTickingClock::onTick, Qt::QueuedConnection);
        thread_->start();
        return;
    }
    // Wake, then wait, then delete: Qt treats destroying a QThread that is still running as an
    // error.
    thread_->stop();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

void TTickingClock::onTick()
{
    const QTime now = clocksource::now().time();
    // Milliseconds are dropped, so 10:15:07.120 and 10:15:07.980 compare equal and the later tick
    // returns early.
    const QTime whole(now.hour(), now.minute(), now.second());
    if (whole == shown_)
        return;
    shown_ = whole;
    // Hidden (the main screen or the planner is up), it draws when it shows again.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    render();
    update();
}

void TTickingClock::render()
{
    stale_ = false;
    // The face's size when there is one, else the widget's; with an empty size the canvas is left
    // as it is.
    const QSize size = face_.isNull() ? this->size() : face_.deviceIndependentSize().toSize();
    if (size.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    // A new pixmap only when size or pixel ratio changed: a 100×100 face at ratio 1.5 needs
    // 150×150 device pixels.
    if (canvas_.size() != size * dpr || canvas_.devicePixelRatio() != dpr) {
        canvas_ = QPixmap(size * dpr);  // drawn over again each second, made once
        canvas_.setDevicePixelRatio(dpr);
    }
    canvas_.fill(Qt::black);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    if (!face_.isNull())
        p.drawPixmap(0, 0, face_);
    // Before the first tick only the face is drawn.
    if (!shown_.isValid())
        return;

    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // Each hand is a kite: the centre, a tip at full length, and two side points at 80% length
    // turned offset radians either way.
    auto hand = [&](double angle, int len, double offset) {
        const QPolygonF shape{c, dialPoint(c, angle - offset, 0.8 * len), dialPoint(c, angle, len),
                              dialPoint(c, angle + offset, 0.8 * len)};
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(handFill_);
        p.drawPolygon(shape);
    };
    const double twoPi = 2 * M_PI;
    // The hour hand moves with the minutes: 15:30 gives (3 + 0.5) × 2π/12, about 1.83 radians,
    // halfway between 3 and 4.
    const double hourAngle = (shown_.hour() % 12 + shown_.minute() / 60.0) * twoPi / 12;
    hand(hourAngle, hourLen_, 0.16);
    hand(shown_.minute() * twoPi / 60, minuteLen_, 0.18);
    p.setPen(QPen(secondPen_, 1));
    p.drawLine(c, dialPoint(c, shown_.second() * twoPi / 60, secondLen_));
}

void TTickingClock::paintEvent(QPaintEvent *)
{
    // Catches up with a time that moved on while the clock was hidden.
    if (stale_)
        render();
    QPainter p(this);
    if (canvas_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(0, 0, canvas_);
    // The focus frame is painted on the widget each time, never into the canvas.
    if (showsFocusFrame(this))
        drawFocusFrame(p, rect(), Qt::black);
}

void TTickingClock::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a release inside the widget counts, so dragging off before letting go does not click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

void TTickingClock::keyPressEvent(QKeyEvent *e)
{
    // With the focus, Space, Return and Enter click the clock.
    if (isPressKey(e) && !e->isAutoRepeat()) {
        Q_EMIT clicked();
        return;
    }
    // Other keys, and the repeats of a held key, go to QWidget's default handling.
    QWidget::keyPressEvent(e);
}
