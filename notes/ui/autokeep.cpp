#include "notes/ui/autokeep.h"

#include "notes/core/recovery.h"
#include "notes/core/rtfwriter.h"
#include "notes/ui/editform.h"
#include "platform/core/apperror.h"
#include "platform/ui/guard.h"

#include <QTextDocument>
#include <QTextEdit>

namespace {
constexpr int kPauseMs = 2000;
constexpr int kPollMs = 1000;

QList<const QTextDocument *> changedDocs(const QList<TEditForm *> &notes)
{
    QList<const QTextDocument *> out;
    for (TEditForm *note : notes)
        if (note->Editor->document()->isModified())
            out << note->Editor->document();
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
    connect(&poll_, &QTimer::timeout, this, &AutoKeep::check);
    poll_.start();
}

int AutoKeep::pauseMs()
{
    return kPauseMs;
}

void AutoKeep::watch(TEditForm *note)
{
    connect(note->Editor, &QTextEdit::textChanged, &pause_, qOverload<>(&QTimer::start));
}

void AutoKeep::stop()
{
    stopped_ = true;
    pause_.stop();
    poll_.stop();
}

void AutoKeep::check()
{
    if (!pause_.isActive() && changedDocs(notes_()) != keptDocs_)
        keepNow();
}

void AutoKeep::keepNow()
{
    if (stopped_)
        return;
    pause_.stop();
    QList<recovery::Note> kept;
    QList<const QTextDocument *> docs;
    QHash<const QTextDocument *, Kept> cache;
    for (TEditForm *note : notes_()) {
        const QTextDocument *doc = note->Editor->document();
        if (!doc->isModified())
            continue;
        Kept k = cache_.value(doc);
        if (k.revision != doc->revision())
            k = {doc->revision(), writeRtf(*doc)};
        kept.append({note->fileName(), k.rtf});
        docs << doc;
        cache.insert(doc, k);
    }
    cache_ = std::move(cache);
    if (docs.isEmpty() && keptDocs_.isEmpty() && !failing_)
        return;  // nothing of ours is in the folder: what an earlier run kept stays
    // A folder that cannot be written is reported once, not at every pause, and tried
    // again at the next one; the notes themselves are untouched.
    try {
        recovery::keep(kept);
    } catch (const AppError &e) {
        if (!failing_)
            showErrorBox(parent_, e.message());
        failing_ = true;
        return;
    }
    failing_ = false;
    keptDocs_ = docs;
}
