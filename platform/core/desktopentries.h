#pragma once
// The desktop's own record of its installed programs (desktop entries), read and
// started the way the desktop does it. The real reader lives in the desktop module
// (libqs_desktop, over GIO), loaded on first use so that start-up pays nothing for it;
// tests put their own in the seam.
#include "platform/core/seam.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One program as its desktop entry describes it, names in the user's language.
struct DesktopProgram {
    QString file;         // the entry's full path
    QString id;           // "org.example.Editor.desktop"
    QString name;
    QString genericName;
    QStringList keywords;
    QStringList categories;
    QStringList iconNames;  // theme names, best first
    QString iconFile;       // an icon given as a full path
};

// Tells the desktop that a program is being started ("startup notification"), so that it
// can show it starting and give its first window the focus. The window system's own
// is installed at start-up; without one a start tells nothing.
class StartupNotice {
public:
    virtual ~StartupNotice() = default;
    // Announces the start of the program and gives the id it is started with (as
    // DESKTOP_STARTUP_ID); empty where nothing was announced.
    virtual QString begin(const DesktopProgram &program) = 0;
    // The announced program could not be started after all.
    virtual void failed(const QString &id) = 0;
};

class DesktopEntries {
public:
    virtual ~DesktopEntries() = default;
    // Every program the desktop would show in its menus (hidden, NoDisplay, not for
    // this desktop and missing TryExec programs left out).
    virtual QList<DesktopProgram> installed() = 0;
    // The entry in that file, if it is a readable desktop entry.
    virtual std::optional<DesktopProgram> read(const QString &file) = 0;
    // Starts the entry's program without waiting: field codes, terminal, working folder
    // as the entry says, and where the entry asks for it, told to the desktop through
    // the notice (which may be null). False when it could not be started.
    virtual bool launch(const QString &file, StartupNotice *notice) = 0;
};

// A path that names a desktop entry rather than a program.
bool isDesktopEntry(const QString &path);

// The one reader the program uses: the desktop module unless a test overrides it.
// Without the module nothing is installed, nothing read and nothing started.
DesktopEntries &desktopEntries();
Seam<DesktopEntries *> &desktopEntriesSeam();

// The notice of the window system the program runs on; null where it has none.
Seam<StartupNotice *> &startupNoticeSeam();
// Starts the entry's program as the desktop would, with the window system's notice.
bool launchDesktopEntry(const QString &file);
