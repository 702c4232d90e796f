#include "platform/apperror.h"

#include <cerrno>

AppError::AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

AppError AppError::cannotOpen(const QString &path)
{
    return AppError(QStringLiteral("Cannot open file %1").arg(path));
}

AppError AppError::cannotCreate(const QString &path)
{
    return AppError(QStringLiteral("Cannot create file %1").arg(path));
}

AppError AppError::ioError(int code)
{
    switch (code) {
    case ENOENT: return AppError(QStringLiteral("File not found"));
    case ENOTDIR: return AppError(QStringLiteral("Path not found"));
    case EACCES: return AppError(QStringLiteral("File access denied"));
    default: return AppError(QStringLiteral("I/O error %1").arg(code));
    }
}
