#pragma once
// A sound output that plays nothing and records what it was asked to play. While one
// exists it is the program's sound output; the previous one comes back when it goes.
#include "platform/ui/playwav.h"
#include "tests/support/seamoverride.h"

#include <QStringList>

class RecordingSound : public SoundOutput {
public:
    void playFile(const QString &path) override { played << path; }
    void beep() override { ++beeps; }

    QStringList played;
    int beeps = 0;

private:
    SeamOverride<SoundOutput *> installed_{soundOutputSeam(), this};
};
