/*
 * Builds the Find and Replace window and runs its searches on the note that notes_ lists first. A
 * short note is searched at once; a note of kBackgroundChars or more is searched on a worker
 * thread. That worker result is checked against search_ (note, revision, text) before it is shown.
 * Find in all notes stores each hit's note, position and length in the list item, and activating
 * an item goes back there. addFindItems adds Edit menu actions that fetch the window only when
 * they run, so it is made on first use.
 */
#include "notes/ui/finddialog.h"

#include "notes/core/textsearch.h"
#include "notes/ui/background.h"
#include "notes/ui/editform.h"
#include "notes/ui/screenplace.h"
#include "platform/ui/guard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// What a line of the hit list points at.
constexpr int kNoteRole = Qt::UserRole;
constexpr int kPositionRole = Qt::UserRole + 1;
constexpr int kLengthRole = Qt::UserRole + 2;

// No button is auto-default, so Enter in a field presses only the one default button, Find next.
QPushButton *button(QWidget *parent, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

void select(TEditForm *note, const QTextCursor &hit)
{
    note->Editor->setTextCursor(hit);
    note->Editor->ensureCursorVisible();
}
}  // namespace

// The worker's result arrives through the watcher's finished signal, which goes to
// foundInBackground.
TFindDialog::TFindDialog(QWidget *parent, std::function<QList<TEditForm *>()> notes)
    : QDialog(parent), notes_(std::move(notes))
{
    setObjectName(QStringLiteral("FindDialog"));
    setModal(false);
    createControls();
    connect(&watcher_, &QFutureWatcher<int>::finished, this,
            guard(this, [this] { foundInBackground(); }));
}

void TFindDialog::createControls()
{
    FindEdit = new QLineEdit(this);
    FindEdit->setAccessibleName(tr("Text to find"));
    ReplaceEdit = new QLineEdit(this);
    ReplaceEdit->setAccessibleName(tr("Replacement text"));
    WholeWordCheck = new QCheckBox(tr("Whole &word"), this);
    MatchCaseCheck = new QCheckBox(tr("Match &case"), this);
    FindNextButton = button(this, tr("Find &next"));
    FindNextButton->setDefault(true);
    FindPreviousButton = button(this, tr("Find &previous"));
    ReplaceButton = button(this, tr("&Replace"));
    ReplaceAllButton = button(this, tr("Replace &all"));
    FindAllButton = button(this, tr("Find in all n&otes"));
    CloseButton = button(this, tr("Close"));
    HitList = new QListWidget(this);
    HitList->setAccessibleName(tr("Hits in all notes"));
    // The hit list stays hidden until Find in all notes fills it.
    HitList->hide();
    Result = new QLabel(this);
    Result->setAccessibleName(tr("Search result"));

    auto *fields = new QGridLayout;
    auto *findLabel = new QLabel(tr("F&ind what:"), this);
    findLabel->setBuddy(FindEdit);
    ReplaceLabel = new QLabel(tr("Replace wit&h:"), this);
    ReplaceLabel->setBuddy(ReplaceEdit);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(FindEdit, 0, 1);
    fields->addWidget(ReplaceLabel, 1, 0);
    fields->addWidget(ReplaceEdit, 1, 1);
    fields->addWidget(WholeWordCheck, 2, 1);
    fields->addWidget(MatchCaseCheck, 3, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {FindNextButton, FindPreviousButton, ReplaceButton, ReplaceAllButton,
                           FindAllButton, CloseButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(buttons);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Result);
    all->addWidget(HitList, 1);

    connect(FindNextButton, &QPushButton::clicked, this, guard(this, [this] { FindClick(false); }));
    connect(FindPreviousButton, &QPushButton::clicked, this,
            guard(this, [this] { FindClick(true); }));
    connect(ReplaceButton, &QPushButton::clicked, this, guard(this, [this] { ReplaceClick(); }));
    connect(ReplaceAllButton, &QPushButton::clicked, this,
            guard(this, [this] { ReplaceAllClick(); }));
    connect(FindAllButton, &QPushButton::clicked, this, guard(this, [this] { FindAllClick(); }));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // This handler takes the activated item, so each call is wrapped with guarded rather than with
    // guard.
    connect(HitList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        guarded([&] { HitListActivated(item); }, this);
    });
}

SearchOptions TFindDialog::options() const
{
    return {WholeWordCheck->isChecked(), MatchCaseCheck->isChecked()};
}

// notes_ gives the active note first. With no notes open this returns null, and each action below
// then does nothing.
TEditForm *TFindDialog::activeNote() const
{
    const QList<TEditForm *> all = notes_();
    return all.isEmpty() ? nullptr : all.constFirst();
}

void TFindDialog::showFind(bool replace)
{
    if (TEditForm *note = activeNote()) {
        const QString selected = note->Editor->textCursor().selectedText();
        // selectedText marks block breaks with the paragraph separator, so a selection spanning
        // lines is not taken as the text to find.
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
            FindEdit->setText(selected);
    }
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    for (QWidget *w : {static_cast<QWidget *>(ReplaceLabel), static_cast<QWidget *>(ReplaceEdit),
                       static_cast<QWidget *>(ReplaceButton),
                       static_cast<QWidget *>(ReplaceAllButton)})
        w->setVisible(replace);
    Result->clear();
    show();
    raise();
    activateWindow();
    FindEdit->setFocus();
    FindEdit->selectAll();
}

void TFindDialog::findAgain(bool backward)
{
    // With nothing to find yet, F3 opens the window instead of searching.
    if (FindEdit->text().isEmpty()) {
        showFind(false);
        return;
    }
    FindClick(backward);
}

bool TFindDialog::FindClick(bool backward)
{
    TEditForm *note = activeNote();
    if (!note)
        return false;
    // Clearing search_ nulls its note, so a worker result that arrives later is ignored in
    // foundInBackground.
    search_ = {};  // a search still under way is dropped
    // A large note goes to the worker thread. The hit is not known yet, so the result here is
    // false and the hit is shown later.
    if (note->Editor->document()->characterCount() >= kBackgroundChars) {
        searchInBackground(note, backward);
        return false;
    }
    const QTextCursor hit = findText(*note->Editor->document(), FindEdit->text(),
                                     note->Editor->textCursor(), options(), backward);
    // A null cursor from findText means no hit, passed on as -1.
    showHit(note, hit.isNull() ? -1 : hit.selectionStart());
    return !hit.isNull();
}

// A negative position reports "not found". Otherwise the hit spans the typed text's length, so
// "cat" found at 10 selects 10 to 13.
void TFindDialog::showHit(TEditForm *note, int at)
{
    if (at < 0) {
        Result->setText(tr("\"%1\" was not found.").arg(FindEdit->text()));
        return;
    }
    Result->clear();
    QTextCursor hit(note->Editor->document());
    hit.setPosition(at);
    hit.setPosition(at + int(FindEdit->text().size()), QTextCursor::KeepAnchor);
    select(note, hit);
}

// A backward search starts at the selection's start and a forward one at its end, so the hit
// already selected is not found again. The revision is kept to detect edits made while the worker
// runs.
void TFindDialog::searchInBackground(TEditForm *note, bool backward)
{
    const QTextCursor from = note->Editor->textCursor();
    search_ = {note, note->Editor->document()->revision(), backward,
               backward ? from.selectionStart() : from.selectionEnd(), FindEdit->text()};
    Result->setText(tr("Searching..."));
    // The copy is the one pass the GUI thread makes over the note.
    watcher_.setFuture(inBackground([plain = note->Editor->document()->toPlainText(),
                                     s = search_, o = options()] {
        // The result goes to showHit, where a negative value counts as not found.
        return findInPlain(plain, s.text, s.from, o, s.backward);
    }));
}

void TFindDialog::foundInBackground()
{
    const QFuture<int> done = watcher_.future();
    // A watcher with no future or no result has nothing to show.
    if (!done.isValid() || done.resultCount() == 0)
        return;
    const int at = done.result();
    TEditForm *note = search_.note;
    // The QPointer is also null once the note has been deleted.
    if (!note)
        return;  // dropped
    // If the note is no longer open, or the text to find was edited meanwhile, the old result is
    // discarded without selecting anything.
    if (!notes_().contains(note) || search_.text != FindEdit->text()) {
        Result->clear();
        return;
    }
    if (note->Editor->document()->revision() != search_.revision) {
        // The restart reads its start point again from the note's current cursor.
        searchInBackground(note, search_.backward);  // the note changed while searched
        return;
    }
    search_ = {};
    showHit(note, at);
}

void TFindDialog::hideEvent(QHideEvent *event)
{
    search_ = {};  // closing the window drops the search under way
    QDialog::hideEvent(event);
}

void TFindDialog::ReplaceClick()
{
    // The first press finds; each press after that replaces the hit shown and finds the next.
    TEditForm *note = activeNote();
    if (!note)
        return;
    QTextCursor cursor = note->Editor->textCursor();
    // The current selection is replaced only when it is a hit for the text and options. Otherwise
    // this press just finds.
    if (isHit(cursor, FindEdit->text(), options())) {
        // insertText replaces the selection and leaves the cursor after the new text, so the next
        // find starts beyond it and cannot match inside the replacement.
        cursor.insertText(ReplaceEdit->text());
        note->Editor->setTextCursor(cursor);
    }
    FindClick(false);
}

void TFindDialog::ReplaceAllClick()
{
    TEditForm *note = activeNote();
    if (!note)
        return;
    // The note's screen place is taken before the replacements and restored after them.
    const ScreenPlace place(note->Editor);
    const int count =
        replaceAll(*note->Editor->document(), FindEdit->text(), ReplaceEdit->text(), options());
    place.restore();
    Result->setText(tr("Replaced: %1").arg(count));
}

void TFindDialog::FindAllClick()
{
    HitList->clear();
    int total = 0;
    for (TEditForm *note : notes_()) {
        const QList<SearchHit> hits =
            findAll(*note->Editor->document(), FindEdit->text(), options());
        for (const SearchHit &hit : hits) {
            auto *item = new QListWidgetItem(
                tr("%1, line %2: %3").arg(note->windowTitle()).arg(hit.line).arg(hit.context),
                HitList);
            // The note is held as a QPointer inside the QVariant, so a note closed later reads
            // back as null instead of a dangling pointer.
            item->setData(kNoteRole, QVariant::fromValue(QPointer<QObject>(note)));
            item->setData(kPositionRole, hit.position);
            item->setData(kLengthRole, hit.length);
        }
        total += int(hits.size());
    }
    Result->setText(tr("Hits in all notes: %1").arg(total));
    HitList->setVisible(true);
    if (HitList->count() > 0)
        HitList->setCurrentRow(0);
}

void TFindDialog::HitListActivated(QListWidgetItem *item)
{
    // A null pointer casts to null, which the check below reports as a closed note.
    auto *note = qobject_cast<TEditForm *>(item->data(kNoteRole).value<QPointer<QObject>>().data());
    if (!note || !notes_().contains(note)) {
        Result->setText(tr("That note is closed."));
        return;
    }
    // A minimised note is restored first so that activating it shows it.
    if (QMdiArea *area = note->mdiArea()) {
        if (note->isMinimized())
            note->showNormal();
        area->setActiveSubWindow(note);
    }
    // The note may have changed since the list was made: the place is kept within it.
    QTextDocument *doc = note->Editor->document();
    // The last valid cursor position is characterCount() - 1, because the count includes the final
    // paragraph separator. For "abc" the count is 4 and last is 3, so a stored hit at 10 of length
    // 3 becomes an empty selection at 3.
    const int last = doc->characterCount() - 1;
    const int start = std::min(item->data(kPositionRole).toInt(), last);
    QTextCursor cursor(doc);
    cursor.setPosition(start);
    cursor.setPosition(std::min(start + item->data(kLengthRole).toInt(), last),
                       QTextCursor::KeepAnchor);
    select(note, cursor);
    note->Editor->setFocus();
}

// Each handler ignores the note passed in and calls finder only when it runs.
void addFindItems(NoteMenus &menus, std::function<TFindDialog &()> finder)
{
    QMenu *menu = menus.Edit1;
    menu->addSeparator();
    const auto add = [&](const char *name, const QString &text, QList<QKeySequence> keys,
                         std::function<void()> handler) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
        menus.act(a, [handler](TEditForm &) { handler(); });
    };
    const auto f = [finder] { return &finder(); };
    add("Find1", TEditForm::tr("&Find..."), {QKeySequence::Find}, [f] { f()->showFind(false); });
    add("Findnext1", TEditForm::tr("Find &next"), {QKeySequence(Qt::Key_F3)},
        [f] { f()->findAgain(false); });
    add("Findprevious1", TEditForm::tr("Find pre&vious"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        [f] { f()->findAgain(true); });
    add("Replace1", TEditForm::tr("R&eplace..."), {QKeySequence(Qt::CTRL | Qt::Key_H)},
        [f] { f()->showFind(true); });
    // This item has no shortcut. It lists hits at once only when the find field already holds
    // text; otherwise it just opens the window.
    add("Findall1", TEditForm::tr("Find in all notes..."), {},
        [f] {
            f()->showFind(false);
            if (!f()->FindEdit->text().isEmpty())
                f()->FindAllClick();
        });
}
