/*
 * Keeps the program's single sound output behind a seam, and filters the names TPlayWav hands to
 * it. The default output loads the sound module on its first use and falls back to the system beep
 * where that gives nothing.
 */
#include "platform/ui/playwav.h"

#include "platform/core/modulefolders.h"

#include <QApplication>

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
    SoundOutput *load() { return module_.get(); }
    ModuleObject<SoundOutput> module_{QStringLiteral("qs_sound"), "qs_createSoundOutput"};
};

}  // namespace

SoundOutput &soundOutput()
{
    return *soundOutputSeam().get();
}

Seam<SoundOutput *> &soundOutputSeam()
{
    static ModuleSoundOutput module;
    // Both statics are built on the first call, and the seam starts at the module output until
    // tests set another.
    static Seam<SoundOutput *> seam(&module);
    return seam;
}

bool TPlayWav::Play(const QString &fileName)
{
    // For example, "A.WAV" is played, "a.wav.bak" is refused, and so is any 251-character name.
    if (fileName.size() > kMaxNameLength
        || !fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return false;
    soundOutput().playFile(fileName);
    return true;
}
