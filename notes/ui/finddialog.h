#pragma once
// The frame's Find and Replace window: finds the next or previous hit in the active
// note, replaces one hit or all of them, and lists the hits across all the open notes,
// going to the one chosen. It stays open beside the notes while they are edited.
#include <QDialog>
#include <functional>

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

private:
    void createControls();
    SearchOptions options() const;
    TEditForm *activeNote() const;
    bool FindClick(bool backward);
    void ReplaceClick();
    void ReplaceAllClick();
    void HitListActivated(QListWidgetItem *item);

    std::function<QList<TEditForm *>()> notes_;
    QLabel *ReplaceLabel;
};

// "&Find...", "Find &next", "Find pre&vious", "R&eplace..." and "Find in all notes..." at
// the end of the note's Edit menu, carried out by the frame's find window.
void addFindItems(TEditForm &note, TFindDialog &finder);
