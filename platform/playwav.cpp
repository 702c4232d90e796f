/*
 * Plays .wav files through one shared sound output that is made on first use. By default that
 * output loads an optional sound module at run time, and it falls back to the system beep when no
 * module is loaded.
 */
#include "platform/playwav.h"

#include <QApplication>
#include <QLibrary>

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
        // The load is tried only once, so a missing module costs one lookup and every later sound
        // is the beep.
        if (!tried_) {
            tried_ = true;
            QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/qs_sound"));
            using Create = SoundOutput *(*)();
            // A missing symbol leaves real_ empty. Because QLibrary does not unload on
            // destruction, the module's code stays valid after module goes out of scope.
            if (auto create = reinterpret_cast<Create>(module.resolve("qs_createSoundOutput")))
                real_.reset(create());
        }
        return real_.get();
    }
    bool tried_ = false;
    std::unique_ptr<SoundOutput> real_;
};

std::unique_ptr<SoundOutput> &instance()
{
    static std::unique_ptr<SoundOutput> output;
    return output;
}
}  // namespace

SoundOutput &soundOutput()
{
    // After setSoundOutput(nullptr), the next call builds a fresh module output.
    if (!instance())
        instance() = std::make_unique<ModuleSoundOutput>();
    return *instance();
}

void setSoundOutput(std::unique_ptr<SoundOutput> output)
{
    instance() = std::move(output);
}

bool TPlayWav::Play(const QString &fileName)
{
    // A 251-character name is refused, and so is a name ending "wav" without the dot; "A.WAV" is
    // played.
    if (fileName.size() > kMaxNameLength
        || !fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return false;
    soundOutput().playFile(fileName);
    return true;
}
