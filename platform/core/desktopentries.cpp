#include "platform/core/desktopentries.h"

#include "platform/core/modulefolders.h"

#include <QLibrary>
#include <memory>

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
    bool launch(const QString &file) override
    {
        DesktopEntries *real = load();
        return real && real->launch(file);
    }

private:
    DesktopEntries *load()
    {
        if (!tried_) {
            tried_ = true;
            using Create = DesktopEntries *(*)();
            for (const QString &folder : moduleFolders()) {
                QLibrary module(folder + QStringLiteral("/qs_desktop"));
                if (auto create =
                        reinterpret_cast<Create>(module.resolve("qs_createDesktopEntries"))) {
                    real_.reset(create());
                    break;
                }
            }
        }
        return real_.get();
    }
    bool tried_ = false;
    std::unique_ptr<DesktopEntries> real_;
};
}  // namespace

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
    static ModuleDesktopEntries module;
    static Seam<DesktopEntries *> seam(&module);
    return seam;
}
