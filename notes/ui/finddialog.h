#pragma once
// The frame's Find and Replace window: finds the next or previous hit in the active
// note, replaces one hit or all of them, and lists the hits across all the open notes,
// going to the one chosen. It stays open beside the notes while they are edited.
//
// In a long note the next hit is looked for on a worker thread, in a copy of the note's
// text, while the window and the notes go on answering; the search shows "Searching...",
// and closing the window or starting another search drops it. A note changed meanwhile
// is searched again.
#include <QDialog>
#include <QFutureWatcher>
#include <QPointer>
#include <functional>

class NoteMenus;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TEditForm;
struct SearchOptions;

class TFindDialog : public QDialog {
    Q_OBJECT
public:
    // notes: the open notes, the active one first, as the frame lists them.
    TFindDialog(QWidget *parent, std::function<QList<TEditForm *>()> notes);

    // Shows the window for finding, or also for replacing, with the note's selection
    // (when it is on one line) as the text to find.
    void showFind(bool replace);
    // F3 and Shift+F3: the next or previous hit of the text last looked for, in the
    // active note; with nothing looked for yet the window opens.
    void findAgain(bool backward);
    // Lists the hits in every open note; choosing one goes there.
    void FindAllClick();

    QLineEdit *FindEdit, *ReplaceEdit;
    QCheckBox *WholeWordCheck, *MatchCaseCheck;
    QPushButton *FindNextButton, *FindPreviousButton, *ReplaceButton, *ReplaceAllButton,
        *FindAllButton, *CloseButton;
    QListWidget *HitList;
    QLabel *Result;  // "not found", how many were replaced or found

    // Whether a search on the worker thread is under way.
    bool searching() const { return watcher_.isRunning(); }
    // Notes from this many characters on are searched on the worker thread.
    static constexpr int kBackgroundChars = 256 * 1024;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void createControls();
    SearchOptions options() const;
    TEditForm *activeNote() const;
    bool FindClick(bool backward);
    void ReplaceClick();
    void ReplaceAllClick();
    void HitListActivated(QListWidgetItem *item);
    void searchInBackground(TEditForm *note, bool backward);
    void foundInBackground();
    void showHit(TEditForm *note, int at);

    std::function<QList<TEditForm *>()> notes_;
    // The search under way: the note, its revision and what was asked.
    struct Search {
        QPointer<TEditForm> note;
        int revision = 0;
        bool backward = false;
        int from = 0;
        QString text;
    } search_;
    QFutureWatcher<int> watcher_;
    QLabel *ReplaceLabel;
};

// "&Find...", "Find &next", "Find pre&vious", "R&eplace..." and "Find in all notes..." at
// the end of the note menus' Edit menu, carried out by the frame's find window.
void addFindItems(NoteMenus &menus, std::function<TFindDialog &()> finder);
