#include "platform/ui/quickend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int endWithoutTeardown(int code)
{
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer build goes the long way, so its leak checks see the end they always saw.
    return code;
#else
    if (QGuiApplication::clipboard()->ownsClipboard())
        return code;
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}
