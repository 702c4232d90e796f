/*
 * ShowMenu calls the handler stored by setShowMenuHandler, and does nothing while none is stored.
 */
#include "launcher/menus/showmenu.h"

namespace {
std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}
}  // namespace

void ShowMenu()
{
    if (handler())
        handler()();
}

void setShowMenuHandler(std::function<void()> h)
{
    handler() = std::move(h);
}
