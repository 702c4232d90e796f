#pragma once
// A temporary folder for one test, removed afterwards, with small helpers for files.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ScratchFolder {
public:
    ScratchFolder() { dir_.setAutoRemove(true); }
    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir dir_;
};

#include <QDir>
#include <QFile>
#include <QFileInfo>

inline QString ScratchFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString p = file(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

// The whole of a file, or nothing when it cannot be read.
inline QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray ScratchFolder::read(const QString &name) const
{
    return readWholeFile(file(name));
}
