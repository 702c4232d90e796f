#pragma once
// The desktop entries as GIO reads and starts them. It lives in the desktop module
// (libqs_desktop), which the launcher loads when it first needs its programs.
#include "platform/core/desktopentries.h"

class GioDesktopEntries : public DesktopEntries {
public:
    QList<DesktopProgram> installed() override;
    std::optional<DesktopProgram> read(const QString &file) override;
    bool launch(const QString &file, StartupNotice *notice) override;
};

// The module's entry point: a new reader, owned by the caller.
extern "C" Q_DECL_EXPORT DesktopEntries *qs_createDesktopEntries();
