#include "platform/ui/playwav.h"

#include "platform/core/modulefolders.h"

#include <QApplication>
#include <QLibrary>
#include <memory>

namespace {

// Loads the sound module on the first sound; without it, every sound is the beep.
class ModuleSoundOutput : public SoundOutput {
public:
    void playFile(const QString &path) override
    {
        if (SoundOutput *real = load())
            real->playFile(path);
        else
            beep();
    }
    void beep() override { QApplication::beep(); }

private:
    SoundOutput *load()
    {
        if (!tried_) {
            tried_ = true;
            using Create = SoundOutput *(*)();
            for (const QString &folder : moduleFolders()) {
                QLibrary module(folder + QStringLiteral("/qs_sound"));
                if (auto create = reinterpret_cast<Create>(
                        module.resolve("qs_createSoundOutput"))) {
                    real_.reset(create());
                    break;
                }
            }
        }
        return real_.get();
    }
    bool tried_ = false;
    std::unique_ptr<SoundOutput> real_;
};

}  // namespace

SoundOutput &soundOutput()
{
    return *soundOutputSeam().get();
}

Seam<SoundOutput *> &soundOutputSeam()
{
    static ModuleSoundOutput module;
    static Seam<SoundOutput *> seam(&module);
    return seam;
}

bool TPlayWav::Play(const QString &fileName)
{
    if (fileName.size() > kMaxNameLength
        || !fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return false;
    soundOutput().playFile(fileName);
    return true;
}
