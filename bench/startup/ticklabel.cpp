// The floor for a clock that sits on the desktop all day: one frameless 65 x 67 window
// whose label shows the time from its first showing, set again by a one-second timer.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel clock(nullptr, Qt::Window | Qt::FramelessWindowHint);
    clock.setWindowTitle(QStringLiteral("bench-ticking-label"));
    clock.resize(65, 67);
    const auto tick = [&clock] { clock.setText(QTime::currentTime().toString()); };
    tick();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &clock, tick);
    timer.start(1000);
    clock.show();
    return app.exec();
}
