#pragma once
// Asynchronous .wav playback. TPlayWav decides which names are played at all; the
// sound output underneath plays a file without waiting, or the system beep where the
// file cannot be played. Tests put a recording output in the seam.
#include "platform/core/seam.h"

#include <QObject>
#include <QString>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the file and returns at once; a missing or unplayable file gives the beep.
    virtual void playFile(const QString &path) = 0;
    virtual void beep() = 0;
};

// The one output the program uses. By default the sound module (qtsoundoutput.h),
// loaded on the first sound from beside the executable or from the installed library
// folder, so that start-up pays nothing for the sound system; where it cannot be
// loaded only the beep sounds.
SoundOutput &soundOutput();
Seam<SoundOutput *> &soundOutputSeam();

class TPlayWav : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The longest full file name that is played.
    static constexpr int kMaxNameLength = 250;

    // Starts the file without waiting. Only names ending ".wav" in any letter case and
    // at most 250 characters long are played; others are ignored and false returned.
    bool Play(const QString &fileName);
};
