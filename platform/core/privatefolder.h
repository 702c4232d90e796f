#pragma once
// A folder no other local user can reach: owned by this user and open to nobody else
// (mode 0700). It is opened without following a link and checked on the open
// descriptor, so the folder checked is the folder used.
#include <QString>

class PrivateFolder {
public:
    // The folder at path as it stands, taken only when it is already private.
    static PrivateFolder existing(const QString &path);
    // The folder at path, made (0700) where missing; a folder of this user's that is
    // open to others is closed to them first. Another user's folder is never taken.
    static PrivateFolder made(const QString &path);

    PrivateFolder(PrivateFolder &&other) noexcept;
    PrivateFolder &operator=(PrivateFolder &&other) noexcept;
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;
    ~PrivateFolder();

    bool isOpen() const { return fd_ >= 0; }
    // The open folder, for the *at() calls; -1 when it could not be had.
    int fd() const { return fd_; }
    QString path() const { return path_; }
    // Why the folder could not be had, for the user; empty when it is open.
    QString problem() const { return problem_; }
    // "NAME: the system's text for the error number", to tell why a call on it failed.
    static QString systemError(const QString &name, int error);

private:
    PrivateFolder(const QString &path, bool make);
    QString path_;
    QString problem_;
    int fd_ = -1;
};
