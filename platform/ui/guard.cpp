/*
 * Keeps the application title in a function-local static. guarded runs a handler and turns an
 * AppError it throws into a stop-icon box captioned with that title; other exceptions are not
 * caught.
 */
#include "platform/ui/guard.h"

#include "platform/core/apperror.h"
#include "platform/core/dialogs.h"

namespace {
QString &title()
{
    static QString t = QStringLiteral("Quorvel Start");
    return t;
}
}  // namespace

void setApplicationTitle(const QString &t)
{
    title() = t;
}

QString applicationTitle()
{
    return title();
}

void showErrorBox(QWidget *parent, const QString &message)
{
    // A full stop is always appended, so messages are written without one.
    dialogs().message(parent, message + QLatin1Char('.'), applicationTitle(), BoxIcon::Stop);
}

void guarded(const std::function<void()> &handler, QWidget *parent)
{
    try {
        handler();
    } catch (const AppError &e) {
        showErrorBox(parent, e.message());
    }
}
