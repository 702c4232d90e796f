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

class DesktopEntries {
public:
    virtual ~DesktopEntries() = default;
    // Every program the desktop would show in its menus (hidden, NoDisplay, not for
    // this desktop and missing TryExec programs left out).
    virtual QList<DesktopProgram> installed() = 0;
    // The entry in that file, if it is a readable desktop entry.
    virtual std::optional<DesktopProgram> read(const QString &file) = 0;
    // Starts the entry's program without waiting: field codes, terminal, working folder
    // as the entry says. False when it could not be started.
    virtual bool launch(const QString &file) = 0;
};

// A path that names a desktop entry rather than a program.
bool isDesktopEntry(const QString &path);

// The one reader the program uses: the desktop module unless a test overrides it.
// Without the module nothing is installed, nothing read and nothing started.
DesktopEntries &desktopEntries();
Seam<DesktopEntries *> &desktopEntriesSeam();
