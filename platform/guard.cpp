/*
 * Turns an AppError thrown by a handler into a stop-icon box over the given parent; any other
 * exception passes through guarded untouched.
 */
#include "platform/guard.h"

#include "platform/apperror.h"
#include "platform/dialogs.h"

#include <QGuiApplication>

void showErrorBox(QWidget *parent, const QString &message)
{
    // The caption is the application title: "Quorvel Start" in the launcher.
    QString caption = QGuiApplication::applicationDisplayName();
    // An empty display name falls back to the built-in title.
    if (caption.isEmpty())
        caption = QString::fromLatin1(kAppTitle);
    // A full stop is appended, so messages are passed without one.
    dialogs().message(parent, message + QLatin1Char('.'), caption, BoxIcon::Stop);
}

void guarded(const std::function<void()> &handler, QWidget *parent)
{
    try {
        handler();
    } catch (const AppError &e) {
        showErrorBox(parent, e.message());
    }
}
