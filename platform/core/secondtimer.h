#pragma once
// A timer that fires once a second, just after each whole second of the clock source:
// what it shows changes with the second, and a tick that comes late does not make the
// next one late too, so no second is skipped.
#include <QObject>
#include <QTimer>

class SecondTimer : public QObject {
    Q_OBJECT
public:
    explicit SecondTimer(QObject *parent = nullptr);

    void start();  // the first tick comes at the next second
    void stop();
    bool isActive() const { return timer_.isActive(); }
    // Milliseconds to the next tick.
    int remainingTime() const { return timer_.remainingTime(); }

Q_SIGNALS:
    void timeout();

private:
    void fire();

    QTimer timer_;
};
