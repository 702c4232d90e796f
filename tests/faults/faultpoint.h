#pragma once
// Real faults in the C library's calls, injected by libfiu's POSIX preload: the code
// under test runs unchanged and its write(), fsync(), close(), open() or rename()
// really fails with the errno given. The test program starts itself again with the
// preload in place when it was started without it.
#include <QString>

// True when the preload is in place and a fault can be injected; else why not.
bool faultsInjectable(QString *whyNot);

// While it lives, the nth call (counted from 1) of the named point fails with errnum,
// and so does every later call when sticky. Points: "posix/io/rw/write",
// "posix/io/rw/write/reduce" (a short write), "posix/io/sync/fsync", "posix/io/oc/open",
// "posix/io/oc/close", "posix/io/dir/rename".
class FaultPoint {
public:
    FaultPoint(const char *point, int errnum, int nth = 1, bool sticky = false);
    ~FaultPoint();
    FaultPoint(const FaultPoint &) = delete;
    FaultPoint &operator=(const FaultPoint &) = delete;
    // How many calls failed.
    int failures() const;

private:
    const char *point_;
};
