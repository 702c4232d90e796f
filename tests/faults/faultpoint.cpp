/*
 * Injects real faults through libfiu. A constructor run before main restarts the program under
 * libfiu's POSIX preload, and each FaultPoint enables one named point whose decision function,
 * decide, counts calls in file-level state and fails the chosen call. That state is shared, so a
 * second FaultPoint resets the count of the first one. faultsInjectable checks the whole chain by
 * making a write to /dev/null fail.
 */
#include "tests/faults/faultpoint.h"

#include <fiu-control.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
const char *const kPreload = "/usr/lib/fiu/fiu_posix_preload.so";

// One point at a time: its countdown, and what it failed.
int countdown = 0;
bool stickyFaults = false;
int failed = 0;

// libfiu calls this on each call of the enabled point, and returning 1 fails that call. With nth
// 3, the first two calls take countdown from 3 to 1 and pass, the third fails and sets countdown
// to 0, and later calls pass unless sticky.
int decide(const char *, int *, void **, unsigned int *)
{
    if (countdown > 1) {
        --countdown;
        return 0;
    }
    if (countdown == 1 || stickyFaults) {
        countdown = 0;
        ++failed;
        return 1;
    }
    return 0;
}

// The preload may stand anywhere in LD_PRELOAD, among other libraries.
bool preloaded()
{
    const char *p = getenv("LD_PRELOAD");
    return p && strstr(p, kPreload);
}

// The AddressSanitizer runtime this program runs with, if any: it must stay first of
// all libraries, before the preload, whose own malloc() it could not start through.
bool sanitizerRuntime(char *path, size_t size)
{
    FILE *maps = fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    char line[4096];
    bool found = false;
    while (!found && fgets(line, sizeof line, maps)) {
        const char *p = strchr(line, '/');
        if (p && strstr(p, "/libasan.so")) {
            snprintf(path, size, "%s", p);
            // Cuts the newline that fgets kept.
            path[strcspn(path, "\n")] = 0;
            found = true;
        }
    }
    fclose(maps);
    return found;
}

// Starts this program again with the preload, before anything else runs.
[[gnu::constructor]] void startWithPreload()
{
    // Being preloaded already also keeps the restarted program from restarting itself again.
    if (preloaded() || access(kPreload, R_OK) != 0 || getenv("QS_NO_FAULT_PRELOAD"))
        return;
    char preload[8192];
    char runtime[4096];
    if (sanitizerRuntime(runtime, sizeof runtime))
        snprintf(preload, sizeof preload, "%s:%s", runtime, kPreload);
    else
        snprintf(preload, sizeof preload, "%s", kPreload);
    // execv passes the changed environment on, so the new image starts with the preload in place.
    setenv("LD_PRELOAD", preload, 1);
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return;
    path[n] = 0;
    static char buf[1 << 16];
    const int fd = open("/proc/self/cmdline", O_RDONLY);
    const ssize_t len = fd < 0 ? -1 : read(fd, buf, sizeof buf - 1);
    if (fd >= 0)
        close(fd);
    if (len <= 0)
        return;
    static char *args[512];
    int argc = 0;
    // /proc/self/cmdline holds the arguments separated by NULs, so each string's length plus one
    // steps to the next; at most 511 are kept, leaving room for the closing null.
    for (ssize_t i = 0; i < len && argc < 511; i += ssize_t(strlen(buf + i)) + 1)
        args[argc++] = buf + i;
    args[argc] = nullptr;
    // execv returns only when it fails, and the program then goes on in this process.
    execv(path, args);
}
}  // namespace

bool faultsInjectable(QString *whyNot)
{
    if (!preloaded()) {
        *whyNot = QStringLiteral("libfiu's POSIX preload (%1, package libfiu0) is not in place")
                      .arg(QLatin1String(kPreload));
        return false;
    }
    // The proof: a write to /dev/null made to fail.
    const int fd = open("/dev/null", O_WRONLY);
    bool failedAsTold = false;
    {
        // The fault lives only inside this block, so the close below runs unhindered.
        FaultPoint fault("posix/io/rw/write", EIO);
        failedAsTold = write(fd, "x", 1) < 0 && errno == EIO;
    }
    close(fd);
    if (!failedAsTold)
        *whyNot = QStringLiteral("libfiu's preload is loaded but injects no fault");
    return failedAsTold;
}

FaultPoint::FaultPoint(const char *point, int errnum, int nth, bool sticky) : point_(point)
{
    countdown = nth;
    stickyFaults = sticky;
    failed = 0;
    // errnum travels as libfiu's failinfo pointer, and the preload makes it the errno of the
    // failed call.
    fiu_enable_external(point, 1, reinterpret_cast<void *>(intptr_t(errnum)), 0, decide);
}

FaultPoint::~FaultPoint()
{
    fiu_disable(point_);
    // failed is kept, so failures() still reads the count; the next constructor resets it.
    countdown = 0;
    stickyFaults = false;
}

int FaultPoint::failures() const
{
    return failed;
}
