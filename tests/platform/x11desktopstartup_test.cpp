// The startup id a program is started with carries the X server time of the user's key
// or click that started it, so that the window manager lets the new window take the focus.
#include "platform/ui/x11desktopstartup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Builds a key event for the key types and a mouse event for the rest, stamped with the given
// server time. A move carries no pressed buttons, while a press or release carries the left one.
std::unique_ptr<QInputEvent> input(QEvent::Type type, quint32 stamp)
{
    std::unique_ptr<QInputEvent> event;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
        event = std::make_unique<QKeyEvent>(type, Qt::Key_Return, Qt::NoModifier);
    else
        event = std::make_unique<QMouseEvent>(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                              Qt::NoModifier);
    event->setTimestamp(stamp);
    return event;
}

// X11UserTime watches the events sent to the widget. Its last() is what startupId turns into the
// _TIME part.
TEST(X11StartupId, CarriesTheTimeOfTheUsersLastKeyOrClick)
{
    X11UserTime time;
    QWidget gadget;
    DesktopProgram program;
    program.file = QStringLiteral("/apps/org.example.Editor.desktop");
    // Before any input, last() holds no time, and the id then has no _TIME part at all.
    EXPECT_FALSE(X11StartupNotice::startupId(program, 1, time.last()).contains(QLatin1String("_TIME")))
        << "no time before the user did anything";

    // Each step sends one event and gives what last() must read afterwards. Key and button presses
    // and releases move it; a mouse move, or an event stamped 0, leaves it as it was.
    const struct {
        QEvent::Type type;
        quint32 stamp;
        quint32 expected;
        const char *what;
    } steps[] = {
        {QEvent::MouseButtonPress, 1000, 1000, "a button pressed"},
        {QEvent::MouseButtonRelease, 1090, 1090, "released: the click that starts a gadget"},
        {QEvent::MouseMove, 1500, 1090, "the mouse moved: no action of the user's"},
        {QEvent::KeyPress, 4000000000u, 4000000000u, "Enter, late in the server's 32-bit count"},
        {QEvent::KeyRelease, 0, 4000000000u, "an event with no time of the server's"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        QApplication::sendEvent(&gadget, input(s.type, s.stamp).get());
        EXPECT_EQ(time.last(), s.expected);
    }
    // The id ends in the desktop file's base name without .desktop, then the number passed (7),
    // then _TIME and the last user time. 4000000000 lies above the signed 32-bit range, so it must
    // be printed unsigned.
    const QString id = X11StartupNotice::startupId(program, 7, time.last());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^QuorvelStart-\\d+-.+-org\\.example\\.Editor-7_TIME4000000000$"))
                    .match(id)
                    .hasMatch())
        << qPrintable(id);
}
}  // namespace
