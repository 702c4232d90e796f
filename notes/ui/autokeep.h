#pragma once
// Keeps the changed notes in the recovery folder while Jotterly runs, so that a killed
// program loses no more than the last moments of typing: a short pause after the text
// stops changing writes them, and a note saved, given up or closed leaves the folder at
// the next check. A note's RTF is made again only when its text changed since.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QTextDocument;
class TEditForm;

class AutoKeep : public QObject {
    Q_OBJECT
public:
    // notes: the open notes, as the frame lists them.
    AutoKeep(std::function<QList<TEditForm *>()> notes, QWidget *parent);

    // Typing in this note starts the pause again.
    void watch(TEditForm *note);
    // Writes the changed notes now; nothing more after stop().
    void keepNow();
    void stop();

    // The pause after typing before the notes are written.
    static int pauseMs();

private:
    void check();

    struct Kept {
        int revision = -1;
        QByteArray rtf;
    };
    std::function<QList<TEditForm *>()> notes_;
    QWidget *parent_;
    QTimer pause_;
    QTimer poll_;
    QList<const QTextDocument *> keptDocs_;  // the notes written last time, in order
    QHash<const QTextDocument *, Kept> cache_;
    bool failing_ = false;  // the last writing failed and was reported
    bool stopped_ = false;
};
