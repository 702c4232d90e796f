#pragma once
// An analogue clock. A thread of its own wakes once a second and hands the tick to the
// GUI thread, which moves the hands and repaints only when the time shown changed.
#include "platform/core/clocksource.h"
#include "platform/core/wakeup.h"

#include <QPixmap>
#include <QThread>
#include <QTime>
#include <QWidget>

// Sleeps to each next whole second and signals the tick; stop() wakes it at once.
class TickThread : public QThread {
    Q_OBJECT
public:
    explicit TickThread(QObject *parent = nullptr);
    void stop();
Q_SIGNALS:
    void tick();

protected:
    void run() override;

private:
    const clocksource::Sleeper sleeper_;  // taken on the creating thread
    Wakeup wakeup_;
};

class TTickingClock : public QWidget {
    Q_OBJECT
public:
    explicit TTickingClock(QWidget *parent = nullptr);
    ~TTickingClock() override;

    // The face is drawn first; the control takes its size.
    void setFace(const QPixmap &face);
    void setHandLengths(int hour, int minute, int second);
    void setSecondPen(const QColor &c) { secondPen_ = c; }
    void setHandFill(const QColor &c) { handFill_ = c; }

    // Clock mode: follow the time of day, ticking from the clock's own thread.
    void setClockMode(bool on);
    bool clockMode() const { return thread_ != nullptr; }
    QTime shownTime() const { return shown_; }
    // Reads the time and repaints if the shown hour, minute or second changed.
    void onTick();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void render();

    QPixmap face_;
    QPixmap canvas_;
    QTime shown_;
    bool stale_ = false;  // the time moved on while hidden
    int hourLen_ = 19, minuteLen_ = 24, secondLen_ = 25;
    QColor secondPen_ = Qt::white;
    QColor handFill_ = Qt::yellow;
    TickThread *thread_ = nullptr;
};
