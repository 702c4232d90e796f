#pragma once
// A sound output that plays nothing and records what it was asked to play.
#include "platform/playwav.h"

#include <QStringList>

class RecordingSound : public SoundOutput {
public:
    void playFile(const QString &path) override { played << path; }
    void beep() override { ++beeps; }

    QStringList played;
    int beeps = 0;
};

// Installs a fresh RecordingSound as the program's sound output and returns it.
inline RecordingSound &installRecordingSound()
{
    auto sound = std::make_unique<RecordingSound>();
    RecordingSound &ref = *sound;
    setSoundOutput(std::move(sound));
    return ref;
}
