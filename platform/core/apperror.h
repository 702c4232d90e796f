#pragma once
// An error raised while an event is handled. It carries the message the user sees;
// the handler guard (guard.h) shows it in the error box with a full stop appended.
#include <QByteArray>
#include <QString>
#include <exception>

class AppError : public std::exception {
public:
    explicit AppError(QString message);
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

    // The platform's file errors, with the path in place of %s.
    static AppError cannotOpen(const QString &path);    // "Cannot open file %s"
    static AppError cannotCreate(const QString &path);  // "Cannot create file %s"
    // The system's input/output error for an error number: "File not found",
    // "Path not found", "File access denied", or "I/O error %d" for the others.
    static AppError ioError(int code);

private:
    QString message_;
    QByteArray utf8_;
};
