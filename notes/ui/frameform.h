#pragma once
// The notes editor's main window: a frame holding any number of note windows, with
// the File, Window and About menus and the note menus, acting on the active note,
// merged into its bar while there is one.
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class AutoKeep;
class NoteMenus;
class NoteStatus;
class Spelling;
class TEditForm;
class TFindDialog;

class TFrameForm : public QMainWindow {
    Q_OBJECT
public:
    // When the menu and status bars are made. Measuring their texts reads the desktop's
    // font configuration, the longest step of a start; a frame shown before its bars is
    // mapped first and reads the fonts while the window system brings it up.
    enum class Bars { AtOnce, AfterShowing };
    explicit TFrameForm(QWidget *parent = nullptr, Bars bars = Bars::AtOnce);
    ~TFrameForm() override;

    // Makes the menu and status bars if they are not made yet. On a shown frame they are
    // shown and laid out at once, so the frame's first drawing has them with their texts;
    // call it before the event loop runs again. The first note makes them too.
    void addBars();

    QMdiArea *clientArea() const { return ClientArea; }
    // The Find and Replace window, made the first time it is wanted.
    TFindDialog &findDialog();
    QList<TEditForm *> notes() const;

    // A note window for each file, as Open makes one; a file that cannot be read is
    // reported and its empty note stays, one whose opening was cancelled goes again.
    void openFiles(const QStringList &paths);

    // Also the note menus' "&New", "&Open..." and "E&xit", which are the frame's.
    TEditForm *New1Click();
    void Open1Click();
    void Exit1Click();

    // The end of a session, where no question can be asked: every changed note is kept
    // for the next start. At start, notes kept so open again, changed.
    void keepChangedNotes();
    void reopenKeptNotes();

    QMenu *File1, *Window1;
    QAction *New1, *Open1, *Exit1, *Tile1, *Cascade1, *Arrangeicons1, *About1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void createMenus();
    NoteMenus &noteMenus();
    void createNoteItems();
    void mergeMenus();
    void fillWindowMenu();
    void openNote(const QString &path);
    TEditForm *activeNote() const;
    void Tile1Click();
    void Cascade1Click();
    void Arrangeicons1Click();
    void About1Click();

    QMdiArea *ClientArea;
    NoteMenus *NoteMenus1 = nullptr;  // the notes' menus, one set for them all: noteMenus()
    TFindDialog *FindDialog1 = nullptr;  // Find and Replace, made when first asked for
    AutoKeep *AutoKeep1;  // the changed notes kept a moment after typing pauses
    NoteStatus *StatusBar1 = nullptr;  // the active note's words and characters: addBars()
    Spelling *Spelling1;  // the spelling of every note, checked as it is typed
    QString openFolder_;  // OpenFileDialog opens where it was last used
    QString openName_;
};
