/*
 * Builds AppError messages: the constructor keeps the text and its UTF-8 bytes, which what()
 * returns, and each file error puts the path into a translated message.
 */
#include "platform/apperror.h"

#include <QCoreApplication>

AppError::AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

AppError AppError::cannotOpen(const QString &path)
{
    return AppError(QCoreApplication::translate("AppError", "Cannot open file %1").arg(path));
}

AppError AppError::cannotCreate(const QString &path)
{
    return AppError(QCoreApplication::translate("AppError", "Cannot create file %1").arg(path));
}
