#include "platform/ui/qtsoundoutput.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput()
{
    delete effect_;
}

void QtSoundOutput::playFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        beep();
        return;
    }
    if (!effect_) {
        // Owned by the application, so that it goes with the sound system and not
        // after it, when this output is a static one ending with the process.
        effect_ = new QSoundEffect(QCoreApplication::instance());
        QObject::connect(effect_, &QSoundEffect::statusChanged, effect_,
                         [this] { onStatusChanged(); });
    }
    if (effect_->status() == QSoundEffect::Error)
        effect_->setSource(QUrl());  // so that a file which failed before is read again
    effect_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    effect_->play();
}

void QtSoundOutput::onStatusChanged()
{
    // The file is decoded after play() returned; a file that is no sound fails here.
    // Without a sound device QSoundEffect reports no error, so nothing waits for it.
    if (effect_->status() == QSoundEffect::Error)
        beep();
}

void QtSoundOutput::beep()
{
    QApplication::beep();
}

SoundOutput *qs_createSoundOutput()
{
    return new QtSoundOutput;
}
