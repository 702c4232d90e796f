/*
 * Copies argv into owned strings and appends the X11-first platform choice in a Wayland session
 * where the user gave none. It then builds the null-ended pointer array QApplication takes.
 */
#include "platform/core/x11choice.h"

#include <QtGlobal>
#include <cstring>

bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

namespace {
bool platformGiven(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    // argv[0] is the program name and is skipped.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}
}  // namespace

X11FirstArguments::X11FirstArguments(int argc, char **argv)
{
    for (int i = 0; i < argc; ++i)
        strings_.emplace_back(argv[i]);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    chose_ = waylandSession() && !platformGiven(argc, argv);
    if (chose_) {
        strings_.emplace_back("-platform");
        strings_.emplace_back("xcb;wayland");
    }
#endif
    // Pointers are taken only after the last string is added, because growing strings_ may move
    // the strings' characters.
    for (std::string &s : strings_)
        pointers_.push_back(s.data());
    // argc_ is counted before the trailing null, which it must not include.
    argc_ = int(strings_.size());
    pointers_.push_back(nullptr);
}
