// The floor for the main screen's first showing: a small frameless window with one
// button; a click on it shows a second, screen-sized window of 56 captioned buttons in
// four columns, made (hidden) at start as the main screen is.
#include <QApplication>
#include <QPushButton>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget menu(nullptr, Qt::Window | Qt::FramelessWindowHint);
    menu.setWindowTitle(QStringLiteral("bench-button-menu"));
    menu.setGeometry(QGuiApplication::primaryScreen()->geometry());
    for (int n = 0; n < 56; ++n) {
        auto *b = new QPushButton(QStringLiteral("Gadget %1").arg(n + 1), &menu);
        b->setGeometry(48 + 184 * (n / 14), 88 + 34 * (n % 14), 161, 33);
    }
    QPushButton open(QStringLiteral("Open"), nullptr);
    open.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    open.setWindowTitle(QStringLiteral("bench-button-window"));
    open.resize(65, 67);
    QObject::connect(&open, &QPushButton::clicked, &menu, [&menu] { menu.show(); });
    open.show();
    return app.exec();
}
