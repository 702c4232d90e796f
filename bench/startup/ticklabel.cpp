// The floor for a clock that sits on the desktop all day: one frameless 65 x 67 window
// whose label shows the time, set from a one-second timer.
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
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &clock,
                     [&clock] { clock.setText(QTime::currentTime().toString()); });
    timer.start(1000);
    clock.show();
    return app.exec();
}
