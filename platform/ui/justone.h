#pragma once
// Single-instance guard. The first process of a program in a graphical session of a user
// holds the name; a later start there finds it taken, asks the first to come forward and
// ends. Another session of the same user (another display) has a guard of its own.
//
// The meeting point is a lock file and a socket in a folder of the user's own that no
// other user can enter (the session's runtime folder, else a private folder in the
// user's cache), and both ends hear only processes of their own user: another local
// user can neither receive what a later start hands over nor keep a program from
// starting. Where no such point can be had, the program runs as a window of its own and
// says once, on the error output, why a later start cannot find it.
#include "platform/core/privatefolder.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;
class QWidget;

class TJustOne32 : public QObject {
    Q_OBJECT
public:
    // name: the program's lock name (its application title at load time); session: the
    // graphical session it runs in.
    explicit TJustOne32(const QString &name, const QString &session = graphicalSession(),
                        QObject *parent = nullptr);

    // The display this process shows its windows on, as the window system names it.
    static QString graphicalSession();
    // The same for a given Qt platform ("xcb", "wayland", ...), read from the environment.
    static QString graphicalSession(const QString &platform);
    ~TJustOne32() override;

    // True unless another process of this program, user and session holds the name.
    bool isFirst() const { return first_; }
    // In a later process: ask the running one to bring its window forward and to open
    // the files named (absolute paths). Returns false, having said why, when no running
    // instance of this user answered; the caller then goes on as a window of its own.
    bool activateFirst(const QStringList &files = {});
    // In the first process: restores (if minimised) and raises this window when a
    // later start asks for it.
    void setWindowToActivate(QWidget *window) { window_ = window; }
    // The socket a later start reaches the first one at; empty without a private folder.
    QString socketPath() const;

    // Restores a minimised window or brings it to the top.
    static void bringForward(QWidget *window);

Q_SIGNALS:
    void activationRequested();
    // In the first process: a later start named these files.
    void filesRequested(const QStringList &files);

private:
    QString fileName(const char *ending) const;
    void takeLock();
    bool listen();
    int connectToFirst();
    void onConnection();
    void onMessage(const QByteArray &message);
    void say(const QString &text, const QString &why);
    void sayUnfindable(const QString &why);
    void sayUnanswered(const QString &why);

    QString name_;
    QString session_;
    PrivateFolder folder_;
    bool first_ = false;
    bool said_ = false;
    int lockFd_ = -1;    // held locked for the process's life; the kernel frees it at exit
    int serverFd_ = -1;  // listening in the first process
    QSocketNotifier *listening_ = nullptr;
    QWidget *window_ = nullptr;
};
