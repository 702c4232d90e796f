/*
 * Builds AppError messages: the constructor keeps the text and its UTF-8 bytes for what(), and
 * each factory picks a translated text, the file errors with the path filled in.
 */
#include "platform/core/apperror.h"

#include <QCoreApplication>
#include <cerrno>

AppError::AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

AppError AppError::cannotOpen(const QString &path)
{
    return AppError(QCoreApplication::translate("AppError", "Cannot open file %1").arg(path));
}

AppError AppError::cannotCreate(const QString &path)
{
    return AppError(QCoreApplication::translate("AppError", "Cannot create file %1").arg(path));
}

// ENOENT, ENOTDIR and EACCES have their own words; any other number, say 28, gives "I/O error 28".
AppError AppError::ioError(int code)
{
    switch (code) {
    case ENOENT: return AppError(QCoreApplication::translate("AppError", "File not found"));
    case ENOTDIR: return AppError(QCoreApplication::translate("AppError", "Path not found"));
    case EACCES: return AppError(QCoreApplication::translate("AppError", "File access denied"));
    default: return AppError(QCoreApplication::translate("AppError", "I/O error %1").arg(code));
    }
}
