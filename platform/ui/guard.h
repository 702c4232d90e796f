#pragma once
// Every event handler runs inside guarded(): an AppError raised on the way ends the
// handling there, what was done before stays done, and the error box reports it
// (the message followed by ".", caption "Quorvel Start", stop icon).
#include <QString>
#include <functional>

class QWidget;

void showErrorBox(QWidget *parent, const QString &message);
void guarded(const std::function<void()> &handler, QWidget *parent = nullptr);

// The application title, the caption of the error box: "Quorvel Start" unless a
// program sets its own. (Qt's display name is not used: the window system would append
// it to every window title.)
void setApplicationTitle(const QString &title);
QString applicationTitle();

// Wraps a handler for connect(): connect(b, &X::clicked, this, guard(this, [this]{...}))
template <typename F>
auto guard(QWidget *parent, F handler)
{
    return
        [parent, handler = std::move(handler)](auto &&...) { guarded([&] { handler(); }, parent); };
}
