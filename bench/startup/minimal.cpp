// The baseline for the launcher's start-up: the least a Qt Widgets program does to
// show one frameless 65 x 67 window.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.setWindowTitle(QStringLiteral("bench-minimal"));
    w.resize(65, 67);
    w.show();
    return app.exec();
}
