#pragma once
// Keeps the changed notes in the recovery folder while Jotterly runs, so that a killed
// program loses no more than the last moments of typing: a short pause after the text
// stops changing writes them, and a note saved, given up or closed leaves the folder at
// the next check. A note's RTF is made again only when its text changed since.
//
// Typing never waits long for the keeping: a note's RTF is made on the GUI thread a few
// milliseconds at a time between the events (a key typed meanwhile changes the note, and
// its RTF is begun again at the next pause), and the files are written on a pool thread,
// one writing at a time; a request during one is carried out once it ends. The folder is
// written file by file, each whole, the index last.
#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QTextDocument;
class RtfSteps;
class TEditForm;

class AutoKeep : public QObject {
    Q_OBJECT
public:
    // notes: the open notes, as the frame lists them.
    AutoKeep(std::function<QList<TEditForm *>()> notes, QWidget *parent);
    ~AutoKeep() override;

    // Typing in this note starts the pause again.
    void watch(TEditForm *note);
    // Starts keeping the changed notes now; nothing more after stop().
    void keepNow();
    // Whether RTF is being made or files written.
    bool busy() const { return !making_.isEmpty() || writing_.isRunning(); }
    // Finishes the keeping under way, if any, here and now, and takes its outcome.
    void wait();
    // No more keeping; the writing under way, if any, ends first.
    void stop();

    // The pause after typing before the notes are written.
    static int pauseMs();

    // One changed note on its way to the folder.
    struct Job {
        QString fileName;
        QPointer<QTextDocument> doc;  // compared only off the GUI thread
        int revision = -1;
        QByteArray rtf;
    };
    struct Outcome {
        QList<Job> jobs;
        QString error;  // the writing failed: why
    };

private:
    void check();
    void makeSome(std::chrono::milliseconds budget);
    void written();

    struct Kept {
        int revision = -1;
        QByteArray rtf;
    };
    std::function<QList<TEditForm *>()> notes_;
    QWidget *parent_;
    QTimer pause_;
    QTimer poll_;
    QTimer slice_;  // the next few milliseconds of making RTF
    QList<Job> making_;  // the notes whose RTF is being made, in order
    std::unique_ptr<RtfSteps> steps_;  // the RTF of the first of them without one
    QFutureWatcher<Outcome> writing_;
    bool unread_ = false;  // a writing ended whose outcome is not taken yet
    bool again_ = false;  // asked for while writing: keep once more after it
    QList<const QTextDocument *> keptDocs_;  // the notes written last time, in order
    QHash<const QTextDocument *, Kept> cache_;
    bool failing_ = false;  // the last writing failed and was reported
    bool stopped_ = false;
};
