// Times windows by the X server's own events instead of polling for them (a poll adds
// its own milliseconds): it watches the root window for new top-level windows, and for
// each one its map, its first expose and its first drawing (a DAMAGE report).
//
//   xwatch start CMD ARGS...  starts CMD and prints "PID MAP EXPOSE PAINT" in ms from
//                             the exec to the first top-level window; CMD keeps running
//   xwatch click X Y          clicks button 1 at X,Y and prints "MAP EXPOSE PAINT" in ms
//                             from the click to the next top-level window shown
//   xwatch where NAME         prints "X Y W H" of the mapped top-level window titled NAME
//   xwatch press X Y [BUTTON] clicks there (button 1 unless told) and returns
//   xwatch key KEYSYM...      presses and releases each key in turn ("Up", "Return")
//   xwatch paints NAME SECS   prints the wall-clock time (s) of each drawing into the window
//                             titled NAME for SECS seconds; drawings closer than 0.15 s
//                             to the one before count as one
//
// A time that was not seen prints as -1. Gives up after 60 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
double wallNow()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double msNow()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// XTest and DAMAGE are loaded at run time: only their libraries are installed here.
using FakeButton = int (*)(Display *, unsigned, Bool, unsigned long);
using FakeMotion = int (*)(Display *, int, int, int, unsigned long);
using DamageQuery = Bool (*)(Display *, int *, int *);
using DamageCreate = XID (*)(Display *, Drawable, int);
using DamageSubtract = void (*)(Display *, XID, XID, XID);
using FakeKey = int (*)(Display *, unsigned, Bool, unsigned long);
constexpr int kDamageNonEmpty = 3;

template <typename F>
F load(const char *library, const char *symbol)
{
    void *lib = dlopen(library, RTLD_NOW);
    return lib ? reinterpret_cast<F>(dlsym(lib, symbol)) : nullptr;
}

// The next event, or false when none came within ms milliseconds.
bool nextEvent(Display *d, XEvent &e, int ms)
{
    if (!XPending(d)) {
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        if (poll(&fd, 1, ms) <= 0 || !XPending(d))
            return false;
    }
    XNextEvent(d, &e);
    return true;
}

struct Shown {
    double map = -1, expose = -1, paint = -1;
};

class Watch {
public:
    explicit Watch(Display *d) : d_(d)
    {
        XSelectInput(d_, DefaultRootWindow(d_), SubstructureNotifyMask);
        auto query = load<DamageQuery>("libXdamage.so.1", "XDamageQueryExtension");
        create_ = load<DamageCreate>("libXdamage.so.1", "XDamageCreate");
        int error = 0;
        if (!query || !create_ || !query(d_, &damageBase_, &error))
            create_ = nullptr;
        XSync(d_, False);
        // Windows that exist already are not new.
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        XQueryTree(d_, DefaultRootWindow(d_), &root, &parent, &children, &n);
        for (unsigned i = 0; i < n; ++i)
            old_[children[i]] = true;
        if (children)
            XFree(children);
    }

    // Waits for the first new top-level window to be mapped, exposed and drawn into,
    // times taken from t0.
    Shown next(double t0)
    {
        Shown s;
        Window shown = 0;
        const double deadline = msNow() + 60000;
        while (msNow() < deadline) {
            if (shown && s.expose >= 0 && (s.paint >= 0 || !create_))
                break;
            if (shown && msNow() - t0 - s.map > 2000)
                break;  // an expose or a drawing that never comes
            XEvent e;
            if (!nextEvent(d_, e, 50))
                continue;
            const double t = msNow() - t0;
            if (e.type == CreateNotify && !old_.count(e.xcreatewindow.window)) {
                follow(e.xcreatewindow.window);
            } else if (e.type == MapNotify && !shown && !old_.count(e.xmap.window)
                       && !e.xmap.override_redirect) {
                shown = e.xmap.window;
                s.map = t;
                follow(shown);
            } else if (e.type == Expose && e.xexpose.window == shown && s.expose < 0) {
                s.expose = t;
            } else if (create_ && e.type == damageBase_ && shown  // its drawable is "window"
                       && reinterpret_cast<XAnyEvent &>(e).window == shown && s.paint < 0) {
                s.paint = t;
            }
        }
        if (shown)
            old_[shown] = true;
        return s;
    }

private:
    void follow(Window w)
    {
        if (followed_.count(w))
            return;
        followed_[w] = true;
        XSelectInput(d_, w, ExposureMask);
        if (create_)
            create_(d_, w, kDamageNonEmpty);
        XFlush(d_);
    }

    Display *d_;
    DamageCreate create_ = nullptr;
    int damageBase_ = 0;
    std::map<Window, bool> old_, followed_;
};

int paints(Display *d, Window w, double seconds)
{
    auto query = load<DamageQuery>("libXdamage.so.1", "XDamageQueryExtension");
    auto create = load<DamageCreate>("libXdamage.so.1", "XDamageCreate");
    auto subtract = load<DamageSubtract>("libXdamage.so.1", "XDamageSubtract");
    int base = 0, error = 0;
    if (!query || !create || !subtract || !query(d, &base, &error)) {
        std::fprintf(stderr, "xwatch: no DAMAGE\n");
        return 1;
    }
    const XID damage = create(d, w, kDamageNonEmpty);
    XSync(d, False);
    const double end = msNow() + seconds * 1000;
    double last = 0;
    while (msNow() < end) {
        XEvent e;
        if (!nextEvent(d, e, 100) || e.type != base)
            continue;
        const double t = wallNow();
        subtract(d, damage, None, None);  // report the next drawing too
        XFlush(d);
        if (t - last >= 0.15)
            std::printf("%.3f\n", t);
        last = t;
    }
    return 0;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: xwatch start CMD... | click X Y | where NAME | press X Y [B]"
                 " | key KEYSYM... | paints NAME SECONDS\n");
    return 2;
}

bool findNamed(Display *d, Window w, const char *name, int depth, XWindowAttributes &out,
               Window &found)
{
    char *title = nullptr;
    if (XFetchName(d, w, &title) && title) {
        const bool same = std::strcmp(title, name) == 0;
        XFree(title);
        XWindowAttributes a;
        if (same && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
            out = a;
            found = w;
            return true;
        }
    }
    if (depth == 0)
        return false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    XQueryTree(d, w, &root, &parent, &children, &n);
    bool hit = false;
    for (unsigned i = 0; i < n && !hit; ++i)
        hit = findNamed(d, children[i], name, depth - 1, out, found);
    if (children)
        XFree(children);
    return hit;
}
}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xwatch: no display\n");
        return 1;
    }
    const std::string mode = argv[1];
    XWindowAttributes a;
    Window w = 0;
    if ((mode == "where" || mode == "paints") && argc >= 3
        && !findNamed(d, DefaultRootWindow(d), argv[2], 2, a, w))
        return 1;
    if (mode == "where" && argc == 3) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        std::printf("%d %d %d %d\n", x, y, a.width, a.height);
        return 0;
    }
    if (mode == "paints" && argc == 4)
        return paints(d, w, std::atof(argv[3]));
    auto button = load<FakeButton>("libXtst.so.6", "XTestFakeButtonEvent");
    auto motion = load<FakeMotion>("libXtst.so.6", "XTestFakeMotionEvent");
    auto key = load<FakeKey>("libXtst.so.6", "XTestFakeKeyEvent");
    if (!button || !motion || !key) {
        std::fprintf(stderr, "xwatch: no XTest\n");
        return 1;
    }
    if (mode == "press" && (argc == 4 || argc == 5)) {
        const unsigned b = argc == 5 ? unsigned(std::atoi(argv[4])) : 1;
        motion(d, -1, std::atoi(argv[2]), std::atoi(argv[3]), 0);
        XSync(d, False);
        usleep(50000);
        button(d, b, True, 0);
        button(d, b, False, 0);
        XSync(d, False);
        return 0;
    }
    if (mode == "key" && argc >= 3) {
        for (int i = 2; i < argc; ++i) {
            const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(argv[i]));
            key(d, code, True, 0);
            key(d, code, False, 0);
            XSync(d, False);
            usleep(100000);
        }
        return 0;
    }
    Watch watch(d);
    if (mode == "start" && argc >= 3) {
        signal(SIGCHLD, SIG_IGN);  // the program outlives the watch; no zombie either way
        const double t0 = msNow();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(2, 1);  // what the program prints is not ours to print
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        const Shown s = watch.next(t0);
        std::printf("%d %.1f %.1f %.1f\n", int(pid), s.map, s.expose, s.paint);
        return s.map < 0;
    }
    if (mode == "click" && argc == 4) {
        motion(d, -1, std::atoi(argv[2]), std::atoi(argv[3]), 0);
        XSync(d, False);
        usleep(50000);  // the pointer has entered before the press
        const double t0 = msNow();
        button(d, 1, True, 0);
        button(d, 1, False, 0);
        XFlush(d);
        const Shown s = watch.next(t0);
        std::printf("%.1f %.1f %.1f\n", s.map, s.expose, s.paint);
        return s.map < 0;
    }
    return usage();
}
