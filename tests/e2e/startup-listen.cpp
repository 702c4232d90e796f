// A listener for the end-to-end tests: it prints every startup notification message sent
// to the root window of $DISPLAY, one a line, as soon as it is whole; "ready" first, once
// it listens.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
// Interns the named atom, creating it when it does not exist yet (the 0 argument); a failed
// request yields XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}
}  // namespace

int main()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // A client message sent to the root with an event mask reaches only clients that selected that
    // mask, so this listener selects property changes.
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    std::printf("ready\n");
    std::fflush(stdout);
    // Messages from different senders may arrive interleaved, so each sender's text is gathered on
    // its own.
    std::map<xcb_window_t, std::string> partial;  // by sender
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        // Masking with 0x7f clears the bit the server sets on events sent by another client, which
        // is how these messages arrive.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *m = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (m->format == 8 && (m->type == begin || m->type == more)) {
                std::string &text = partial[m->window];
                // A BEGIN message starts a new text and drops any unfinished one from the same
                // sender.
                if (m->type == begin)
                    text.clear();
                const char *data = reinterpret_cast<const char *>(m->data.data8);
                // Each message carries at most 20 bytes, and fewer than 20 before a NUL marks the
                // last piece: a 45-byte text arrives as 20, 20 and 5 bytes, and the third one ends
                // it.
                const size_t n = strnlen(data, 20);
                text.append(data, n);
                if (n < 20) {
                    std::printf("%s\n", text.c_str());
                    std::fflush(stdout);
                    partial.erase(m->window);
                }
            }
        }
        std::free(event);
    }
    return 0;
}
