#pragma once
// Spelling for every note of the program: one checker, and the user's choices, checking
// on or off and the dictionary ("Jotterly/spelling" in the XDG config folder; without a
// choice the desktop's language picks it). A note gets its highlighter, a Spelling menu
// at the foot of its Edit menu (the notes of a frame share theirs), and the misspelt
// word's items at the head of its context menu.
#include "notes/core/spellchecker.h"

#include <QLocale>
#include <QObject>

class QMenu;
class QTextCursor;
class TEditForm;

class Spelling : public QObject {
    Q_OBJECT
public:
    explicit Spelling(QObject *parent = nullptr,
                      QStringList folders = SpellChecker::systemFolders(),
                      QLocale desktop = QLocale::system());

    static QString settingsFile();
    SpellChecker &checker() { return checker_; }

    // Checking as the user wants it, with a dictionary to check against.
    bool isOn();
    void setOn(bool on);
    // Chooses the dictionary, for good; checking goes on with it.
    void setLanguage(const QString &name);

    void attach(TEditForm &note);

Q_SIGNALS:
    // Checking went on or off, or an answer may have changed.
    void changed();

private:
    void settle();
    void keep();
    void addMenu(QMenu *edit);
    void follow(TEditForm &note);
    void fillMenu(QMenu *menu);
    void fillPopup(TEditForm &note, const QPoint &pos);
    void addWordItems(TEditForm &note, const QTextCursor &word);

    SpellChecker checker_;
    QLocale desktop_;
    bool settled_ = false;
    bool on_ = true;
};
