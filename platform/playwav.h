#pragma once
// Asynchronous .wav playback. TPlayWav decides which names are played at all; the
// sound output underneath plays a file without waiting, or the system beep where the
// file cannot be played. Tests install a recording output.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QSoundEffect;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the file and returns at once; a missing or unplayable file gives the beep.
    virtual void playFile(const QString &path) = 0;
    virtual void beep() = 0;
};

// The one output the program uses. Defaults to QtSoundOutput.
SoundOutput &soundOutput();
void setSoundOutput(std::unique_ptr<SoundOutput> output);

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
