#include "notes/ui/autokeep.h"

#include "notes/core/recovery.h"
#include "notes/core/rtfwriter.h"
#include "notes/ui/background.h"
#include "notes/ui/editform.h"
#include "platform/core/apperror.h"
#include "platform/ui/guard.h"

#include <QTextDocument>
#include <QTextEdit>

namespace {
constexpr int kPauseMs = 2000;
constexpr int kPollMs = 1000;
// Making RTF holds the GUI thread for about this long at a time.
constexpr std::chrono::milliseconds kSlice{8};

QList<const QTextDocument *> changedDocs(const QList<TEditForm *> &notes)
{
    QList<const QTextDocument *> out;
    for (TEditForm *note : notes)
        if (note->Editor->document()->isModified())
            out << note->Editor->document();
    return out;
}

// The pool thread's part: the folder replaced by the notes.
AutoKeep::Outcome write(const QList<AutoKeep::Job> &jobs)
{
    AutoKeep::Outcome out{jobs, {}};
    QList<recovery::Note> notes;
    for (const AutoKeep::Job &job : jobs)
        notes.append({job.fileName, job.rtf});
    try {
        recovery::keep(notes);
    } catch (const AppError &e) {
        out.error = e.message();
    }
    return out;
}
}  // namespace

AutoKeep::AutoKeep(std::function<QList<TEditForm *>()> notes, QWidget *parent)
    : QObject(parent), notes_(std::move(notes)), parent_(parent)
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &AutoKeep::keepNow);
    // Saving, closing or giving up a note changes which notes are kept, without typing.
    poll_.setInterval(kPollMs);
    // It runs only while there are notes, or kept ones to take away: an idle frame with
    // no note never wakes for it.
    connect(&poll_, &QTimer::timeout, this, &AutoKeep::check);
    slice_.setSingleShot(true);
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, [this] { makeSome(kSlice); });
    connect(&writing_, &QFutureWatcher<Outcome>::finished, this, &AutoKeep::written);
}

AutoKeep::~AutoKeep()
{
    writing_.waitForFinished();
}

int AutoKeep::pauseMs()
{
    return kPauseMs;
}

void AutoKeep::watch(TEditForm *note)
{
    connect(note->Editor, &QTextEdit::textChanged, &pause_, qOverload<>(&QTimer::start));
    if (!stopped_ && !poll_.isActive())
        poll_.start();
}

void AutoKeep::stop()
{
    stopped_ = true;
    pause_.stop();
    poll_.stop();
    slice_.stop();
    making_.clear();
    steps_.reset();
    writing_.waitForFinished();
}

void AutoKeep::wait()
{
    if (!making_.isEmpty())
        makeSome(std::chrono::hours(1));
    writing_.waitForFinished();
    written();
}

void AutoKeep::check()
{
    const QList<TEditForm *> notes = notes_();
    if (!pause_.isActive() && !busy() && changedDocs(notes) != keptDocs_)
        keepNow();
    else if (notes.isEmpty() && keptDocs_.isEmpty() && !busy())
        poll_.stop();
}

void AutoKeep::keepNow()
{
    if (stopped_)
        return;
    pause_.stop();
    if (busy()) {
        again_ = true;
        return;
    }
    for (TEditForm *note : notes_()) {
        QTextDocument *doc = note->Editor->document();
        if (!doc->isModified())
            continue;
        Job job{note->fileName(), doc, doc->revision(), {}};
        const Kept k = cache_.value(doc);
        if (k.revision == doc->revision())
            job.rtf = k.rtf;
        making_.append(std::move(job));
    }
    if (making_.isEmpty() && keptDocs_.isEmpty() && !failing_)
        return;  // nothing of ours is in the folder: what an earlier run kept stays
    makeSome(kSlice);  // a short note is done at once
}

void AutoKeep::makeSome(std::chrono::milliseconds budget)
{
    for (Job &job : making_) {
        if (!job.rtf.isNull())
            continue;
        if (!job.doc || job.doc->revision() != job.revision) {
            // Changed or gone since: typing goes on, and the next pause begins again.
            making_.clear();
            steps_.reset();
            again_ = false;
            return;
        }
        if (!steps_)
            steps_ = std::make_unique<RtfSteps>(*job.doc);
        if (!steps_->step(budget)) {
            slice_.start();
            return;
        }
        job.rtf = steps_->result();
        steps_.reset();
    }
    unread_ = true;
    writing_.setFuture(inBackground([jobs = std::exchange(making_, {})] { return write(jobs); }));
}

void AutoKeep::written()
{
    if (!std::exchange(unread_, false))
        return;  // taken already, by wait() or by the signal
    const Outcome out = writing_.future().result();
    QHash<const QTextDocument *, Kept> cache;
    QList<const QTextDocument *> docs;
    for (const Job &job : out.jobs) {
        cache.insert(job.doc, {job.revision, job.rtf});
        docs << job.doc;
    }
    cache_ = std::move(cache);
    // A folder that cannot be written is reported once, not at every pause, and tried
    // again at the next one; the notes themselves are untouched.
    if (!out.error.isEmpty()) {
        if (!failing_ && !stopped_)
            showErrorBox(parent_, out.error);
        failing_ = true;
    } else {
        failing_ = false;
        keptDocs_ = docs;
    }
    if (std::exchange(again_, false))
        keepNow();
}
