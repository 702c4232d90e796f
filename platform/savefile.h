#pragma once
// Writes a whole file through a temporary file renamed over the target, so a failure
// or a crash never leaves a half-written file. Raises AppError on failure.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Throws AppError::cannotCreate(path) when the file cannot be written.
void saveFileWhole(const QString &path, const QByteArray &bytes,
                   QFileDevice::Permissions permissions = {});
