#pragma once
// The sound output over Qt Multimedia. It lives in the sound module (libqs_sound),
// which the program loads on its first sound.
#include "platform/ui/playwav.h"

#include <QPointer>

class QSoundEffect;

// QSoundEffect for files, the window system's bell for the beep. A newer sound
// replaces the one still playing.
class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void playFile(const QString &path) override;
    void beep() override;

private:
    void onStatusChanged();
    QPointer<QSoundEffect> effect_;
};

// The module's entry point: a new output, owned by the caller.
extern "C" Q_DECL_EXPORT SoundOutput *qs_createSoundOutput();
