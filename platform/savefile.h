#pragma once
// Writes a whole file through a temporary file renamed over the target, so a failure
// or a crash never leaves a half-written file. Raises AppError on failure.
#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QList>
#include <QString>

// Throws AppError::cannotCreate(path) when the file cannot be written.
void saveFileWhole(const QString &path, const QByteArray &bytes,
                   QFileDevice::Permissions permissions = {});
// The same for a file whose bytes are these pieces, one after the other, so that large
// contents held in parts need not be copied into one.
void saveFileWhole(const QString &path, const QList<QByteArrayView> &pieces,
                   QFileDevice::Permissions permissions = {});
