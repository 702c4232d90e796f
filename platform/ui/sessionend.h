#pragma once
// The end of a session reaching a program from outside. SIGTERM, SIGINT and SIGHUP
// (logout, shutdown, kill, a closed terminal) arrive in the event loop as endRequested():
// emitted once; the handler itself only writes the signal's number into a socket pair, which a
// notifier reads. The session manager's request to save arrives as commitRequested();
// the program goes on after it (the logout may yet be cancelled), so it saves without
// ending. One SessionEnd at a time; the old handlers come back when it is destroyed.
#include <QObject>

class QSocketNotifier;

class SessionEnd : public QObject {
    Q_OBJECT
public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    // The signals handled, for tests.
    static const int kSignals[3];

Q_SIGNALS:
    void endRequested(int signalNumber);
    void commitRequested();

private:
    void readSignals();

    QSocketNotifier *notifier_ = nullptr;
    bool ending_ = false;
};
