/*
 * Owns one spell checker and the user's two choices, whether to check and which dictionary, for
 * every note. settle reads the choices from an INI file on first need, and keep writes both back
 * after each change. Each change emits changed; every attached note answers in follow by creating,
 * refreshing or deleting the SpellHighlighter that is a child of its editor. The Spelling submenu
 * is rebuilt each time it shows. The context menu gets items for the misspelt word under the
 * pointer; they are tagged with a property so that the next opening removes them first.
 */
#include "notes/ui/spelling.h"

#include "notes/core/spellwords.h"
#include "notes/ui/editform.h"
#include "notes/ui/spellhighlighter.h"
#include "platform/ui/guard.h"

#include <QActionGroup>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>

namespace {
// The most suggestions asked of the checker for one word.
constexpr int kSuggestions = 5;
const char *const kWordItem = "spellingItem";  // marks the context menu's word items
const char *const kMenu = "SpellingMenu";

// A name QLocale cannot read gives the C language and is shown as it stands; otherwise it is shown
// in its own language, for example "de_DE" as "Deutsch (Deutschland)".
QString languageName(const QString &name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return name;
    return QStringLiteral("%1 (%2)").arg(locale.nativeLanguageName(), locale.nativeTerritoryName());
}
}  // namespace

Spelling::Spelling(QObject *parent, QStringList folders, QLocale desktop)
    : QObject(parent), checker_(std::move(folders)), desktop_(std::move(desktop))
{
}

QString Spelling::settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Jotterly/spelling");
}

void Spelling::settle()
{
    // On first need, not at start: the folders are listed, the dictionary read later still.
    if (settled_)
        return;
    settled_ = true;
    // A missing "check" key means on. A stored language that is missing or no longer installed is
    // replaced by pickLanguage's choice for the desktop locale.
    const QSettings kept(settingsFile(), QSettings::IniFormat);
    on_ = kept.value(QStringLiteral("check"), true).toBool();
    QString language = kept.value(QStringLiteral("language")).toString();
    if (!checker_.languages().contains(language))
        language = pickLanguage(checker_.languages(), desktop_);
    checker_.setLanguage(language);
}

void Spelling::keep()
{
    QSettings kept(settingsFile(), QSettings::IniFormat);
    kept.setValue(QStringLiteral("check"), on_);
    kept.setValue(QStringLiteral("language"), checker_.language());
}

bool Spelling::isOn()
{
    settle();
    // With no dictionary chosen, checking counts as off whatever the stored choice says.
    return on_ && !checker_.language().isEmpty();
}

void Spelling::setOn(bool on)
{
    settle();
    on_ = on;
    keep();
    Q_EMIT changed();
}

void Spelling::setLanguage(const QString &name)
{
    settle();
    checker_.setLanguage(name);
    // Choosing a dictionary turns checking on as well.
    on_ = true;
    keep();
    Q_EMIT changed();
}

void Spelling::attach(TEditForm &note)
{
    // The note is the connection's context, so the connection ends when the note is destroyed and
    // the captured reference is never used after that.
    connect(this, &Spelling::changed, &note, [this, &note] { follow(note); });
    follow(note);
    // The dictionary is read beside the event loop once the note is up: the first words
    // checked find it read, and start-up does not wait for it.
    QTimer::singleShot(0, this, [this] {
        // isOn runs settle first, so the dictionary is loaded only when checking is on.
        if (isOn())
            checker_.preload();
    });
    // The notes of a frame share one Edit menu: its Spelling menu comes with the first.
    if (!note.Edit1->findChild<QMenu *>(QLatin1String(kMenu), Qt::FindDirectChildrenOnly))
        addMenu(note.Edit1);
    connect(&note, &TEditForm::popupOpening, this,
            [this, &note](const QPoint &pos) { guarded([&] { fillPopup(note, pos); }, &note); });
}

void Spelling::addMenu(QMenu *edit)
{
    edit->addSeparator();
    QMenu *menu = edit->addMenu(tr("&Spelling"));
    menu->setObjectName(QLatin1String(kMenu));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillMenu(menu); });
    fillMenu(menu);  // its items exist before it is first opened, for the keyboard too
}

void Spelling::follow(TEditForm &note)
{
    // The highlighter is found as a direct child of the editor, because SpellHighlighter takes the
    // editor as its parent.
    auto *highlighter = note.Editor->findChild<SpellHighlighter *>(QString(),
                                                                   Qt::FindDirectChildrenOnly);
    if (!isOn()) {
        // Its marks are cleared before deletion; deleting it alone would leave the old waves on
        // the view.
        if (highlighter)
            highlighter->takeWavesOff();
        delete highlighter;
    } else if (!highlighter)
        new SpellHighlighter(note.Editor, checker_);
    else
        highlighter->checkVisible();
}

void Spelling::fillMenu(QMenu *menu)
{
    // clear() leaves the action group in place, so without this line each opening would add
    // another group to the menu.
    qDeleteAll(menu->findChildren<QActionGroup *>());
    menu->clear();
    const QStringList languages = checker_.languages();
    QAction *check = menu->addAction(tr("&Check spelling as you type"));
    check->setCheckable(true);
    check->setChecked(isOn());
    // Without a dictionary, isOn stays false, so the item is disabled rather than left to toggle
    // nothing.
    check->setEnabled(!checker_.language().isEmpty());
    connect(check, &QAction::toggled, this, [this](bool on) { setOn(on); });
    menu->addSeparator();
    if (languages.isEmpty()) {
        menu->addAction(tr("No dictionary installed"))->setEnabled(false);
        return;
    }
    auto *group = new QActionGroup(menu);
    for (const QString &name : languages) {
        QAction *a = menu->addAction(languageName(name));
        a->setCheckable(true);
        a->setChecked(name == checker_.language());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, name] { setLanguage(name); });
    }
}

void Spelling::fillPopup(TEditForm &note, const QPoint &pos)
{
    // Word items left from the last opening are taken out first; they may belong to another word.
    for (QAction *a : note.PopupMenu1->actions()) {
        if (a->property(kWordItem).toBool()) {
            note.PopupMenu1->removeAction(a);
            a->deleteLater();
        }
    }
    if (!isOn())
        return;
    const QTextCursor word = SpellHighlighter::misspeltWordAt(note.Editor->cursorForPosition(pos),
                                                              checker_);
    if (!word.isNull())
        addWordItems(note, word);
}

void Spelling::addWordItems(TEditForm &note, const QTextCursor &word)
{
    QMenu *menu = note.PopupMenu1;
    // Null for an empty menu, in which case insertActions appends the items.
    QAction *first = menu->actions().value(0);
    QList<QAction *> items;
    const QString spelt = word.selectedText();
    const QStringList ways = checker_.suggestions(spelt, kSuggestions);
    for (const QString &way : ways) {
        // Ampersands are doubled so the suggestion shows as written instead of creating a
        // mnemonic.
        auto *a = new QAction(QString(way).replace(u'&', QStringLiteral("&&")), menu);
        connect(a, &QAction::triggered, &note, [word, way, spelt] {
            // The captured cursor moves with edits. If its text no longer matches the word,
            // replacing it would overwrite other text.
            if (word.selectedText() != spelt)
                return;  // the text changed under the menu
            // One step to undo: the word comes back whole.
            QTextCursor edit = word;
            edit.beginEditBlock();
            edit.insertText(way);
            edit.endEditBlock();
        });
        items << a;
    }
    if (ways.isEmpty()) {
        items << new QAction(tr("(No suggestions)"), menu);
        items.last()->setEnabled(false);
    }
    auto *ignore = new QAction(tr("&Ignore"), menu);
    // changed makes every attached note run follow again, so the note's waves are checked again.
    connect(ignore, &QAction::triggered, this, guard(&note, [this, spelt] {
                checker_.ignore(spelt);
                Q_EMIT changed();
            }));
    auto *add = new QAction(tr("&Add to dictionary"), menu);
    connect(add, &QAction::triggered, this, guard(&note, [this, spelt] {
                // The word is right for this session even when the list cannot be kept.
                const auto announce = qScopeGuard([this] { Q_EMIT changed(); });
                checker_.addToDictionary(spelt);
            }));
    auto *separator = new QAction(menu);
    separator->setSeparator(true);
    items << ignore << add << separator;
    for (QAction *a : items)
        a->setProperty(kWordItem, true);
    // The items go ahead of the menu's old first item, in the order: suggestions, Ignore, Add,
    // separator.
    menu->insertActions(first, items);
}
