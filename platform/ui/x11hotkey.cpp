/*
 * Grabs one key combination on the X11 root window over Qt's xcb connection and signals when it is
 * pressed. setKey turns the Qt key into an X key symbol, finds the key code for that symbol in the
 * server's keyboard map, and makes the Qt modifiers into an X mask. It then grabs the key once for
 * each lock combination, and if any grab is refused it releases them all. nativeEventFilter,
 * installed for the object's lifetime, matches key presses against the held grab with the lock
 * bits cleared. release undoes the grabs and is also called by setKey and the destructor.
 */
#include "platform/ui/x11hotkey.h"

#include "platform/ui/x11root.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {
// The four on/off combinations of the Lock and Mod2 bits; X matches a grab's modifiers exactly, so
// each needs its own grab.
constexpr quint16 kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                  XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

xcb_connection_t *xcb(void *c)
{
    return static_cast<xcb_connection_t *>(c);
}

// The key code that types the symbol in the server's keyboard map, or 0.
quint8 keycodeOf(xcb_connection_t *c, quint32 keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int first = setup->min_keycode;
    // With key codes 8 to 255 the map is fetched for 248 keys.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
    // The reply lists per symbols for each key code, row after row; the first match gives the
    // lowest key code.
    const int per = reply->keysyms_per_keycode;
    quint8 found = 0;
    for (int i = 0; i < count && !found; ++i)
        for (int j = 0; j < per && !found; ++j)
            if (syms[i * per + j] == keysym)
                found = quint8(first + i);
    std::free(reply);
    return found;
}
}  // namespace

std::unique_ptr<X11HotKey> X11HotKey::create(QObject *parent)
{
    const std::optional<X11Root> x11 = x11Root();
    return x11 ? std::unique_ptr<X11HotKey>(new X11HotKey(x11->connection, x11->root, parent))
               : nullptr;
}

X11HotKey::X11HotKey(void *connection, quint32 root, QObject *parent)
    : GlobalHotKey(parent), connection_(connection), root_(root)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKey::~X11HotKey()
{
    release();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

quint32 X11HotKey::keySymOf(Qt::Key key)
{
    if (key == Qt::Key_Space || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return quint32(key);  // the symbols of X match Latin-1 here
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0xffbe + quint32(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Pause: return 0xff13;
    default: return 0;
    }
}

quint16 X11HotKey::modifiersOf(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

void X11HotKey::release()
{
    // A key code of 0 means nothing is grabbed.
    if (!keycode_)
        return;
    for (const quint16 lock : kLockMasks)
        xcb_ungrab_key(xcb(connection_), keycode_, root_, modifiers_ | lock);
    xcb_flush(xcb(connection_));
    keycode_ = 0;
}

bool X11HotKey::setKey(const QKeySequence &key)
{
    release();
    // Only one chord is accepted; a two-chord sequence such as Ctrl+K, Ctrl+L returns false.
    if (key.count() != 1)
        return false;
    const QKeyCombination combination = key[0];
    const quint32 keysym = keySymOf(combination.key());
    const quint8 keycode = keysym ? keycodeOf(xcb(connection_), keysym) : 0;
    if (!keycode)
        return false;
    const quint16 modifiers = modifiersOf(combination.keyboardModifiers());
    bool taken = true;
    // All four grabs are tried even after one fails.
    for (const quint16 lock : kLockMasks) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(xcb(connection_), 1, root_, modifiers | lock, keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // The checked request waits for the server's answer; an error means the grab was refused.
        if (xcb_generic_error_t *error = xcb_request_check(xcb(connection_), cookie)) {
            std::free(error);  // BadAccess: another program holds it
            taken = false;
        }
    }
    // Set before the release below, so that it ungrabs with these values.
    keycode_ = keycode;
    modifiers_ = modifiers;
    if (!taken)
        release();
    return taken;
}

bool X11HotKey::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    // Only xcb events, and only while a key is grabbed.
    if (!keycode_ || type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client; masking it counts those as well.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    // Lock bits are cleared so any Caps Lock or Num Lock state matches, in step with the four
    // grabs.
    const quint16 state = press->state & ~(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
    if (press->event != root_ || press->detail != keycode_ || state != modifiers_)
        return false;
    Q_EMIT pressed();
    // Returning true consumes the press so Qt does not handle it further.
    return true;
}
