/*
 * Supplies the desktop-entries reader through a seam whose default forwards to the desktop module.
 * Each forwarding call asks the module object for the real reader and, when it gives none, answers
 * as a desktop with nothing installed, nothing readable and nothing started.
 */
#include "platform/core/desktopentries.h"

#include "platform/core/modulefolders.h"


namespace {
// Loads the desktop module on first use; without it the desktop has no programs.
class ModuleDesktopEntries : public DesktopEntries {
public:
    QList<DesktopProgram> installed() override
    {
        DesktopEntries *real = load();
        return real ? real->installed() : QList<DesktopProgram>();
    }
    std::optional<DesktopProgram> read(const QString &file) override
    {
        DesktopEntries *real = load();
        return real ? real->read(file) : std::nullopt;
    }
    bool launch(const QString &file, StartupNotice *notice) override
    {
        DesktopEntries *real = load();
        return real && real->launch(file, notice);
    }

private:
    DesktopEntries *load() { return module_.get(); }
    ModuleObject<DesktopEntries> module_{QStringLiteral("qs_desktop"), "qs_createDesktopEntries"};
};
}  // namespace

// Only the .desktop ending counts, with letter case as given.
bool isDesktopEntry(const QString &path)
{
    return path.endsWith(QLatin1String(".desktop"));
}

DesktopEntries &desktopEntries()
{
    return *desktopEntriesSeam().get();
}

Seam<DesktopEntries *> &desktopEntriesSeam()
{
    // The forwarding reader and the seam are made on the first call and then serve every later
    // one.
    static ModuleDesktopEntries module;
    static Seam<DesktopEntries *> seam(&module);
    return seam;
}

Seam<StartupNotice *> &startupNoticeSeam()
{
    static Seam<StartupNotice *> seam(nullptr);
    return seam;
}

bool launchDesktopEntry(const QString &file)
{
    // The notice is whatever the seam holds, null until one is installed.
    return desktopEntries().launch(file, startupNoticeSeam().get());
}
