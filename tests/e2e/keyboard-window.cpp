// For the end-to-end tests: prints the window of $DISPLAY that has the keyboard (the input
// focus), as a decimal id like xdotool's, or nothing when no window has it.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const int ok = reply != nullptr;
    if (reply && reply->focus != XCB_NONE && reply->focus != XCB_INPUT_FOCUS_POINTER_ROOT)
        std::printf("%u\n", unsigned(reply->focus));
    std::free(reply);
    xcb_disconnect(c);
    return ok ? 0 : 1;
}
