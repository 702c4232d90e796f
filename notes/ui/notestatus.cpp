/*
 * Shows the followed editor's word and character counts in a label. Each text change restarts a
 * 300 ms single-shot timer, and counting runs when it fires or when recount() is called.
 */
#include "notes/ui/notestatus.h"

#include "notes/core/textcount.h"

#include <QTextDocument>
#include <QTextEdit>

namespace {
constexpr int kPauseMs = 300;
}

NoteStatus::NoteStatus(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("NoteStatus"));
    setAccessibleName(tr("Word and character count"));
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &NoteStatus::recount);
}

void NoteStatus::follow(QTextEdit *editor)
{
    // The same editor again is skipped, but nullptr always clears the label, also after the editor
    // was destroyed.
    if (editor == editor_ && editor)
        return;
    disconnect(changed_);
    editor_ = editor;
    // The editor, not its document: opening a file gives the editor a new document.
    if (editor)
        changed_ = connect(editor, &QTextEdit::textChanged, &pause_, qOverload<>(&QTimer::start));
    recount();
}

void NoteStatus::recount()
{
    pause_.stop();
    if (!editor_) {
        clear();
        return;
    }
    const TextCount count = countText(editor_->document()->toPlainText());
    setText(tr("Words: %1   Characters: %2").arg(count.words).arg(count.characters));
}
