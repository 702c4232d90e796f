#pragma once
// A note window: one rich-text note on a yellow page inside the frame, with its own
// menus (merged into the frame's bar while it is active), its file name and the
// question before a changed note closes.
#include <QList>
#include <QMdiSubWindow>
#include <QUrl>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPrinter;
class QTextDocument;
class QTextEdit;

class TEditForm : public QMdiSubWindow {
    Q_OBJECT
public:
    TEditForm();
    ~TEditForm() override;

    // The untitled name, also the caption of a new note.
    static QString untitledName();
    QString fileName() const { return fileName_; }
    // Opens a file into this (new) window. Raises AppError when it cannot be read;
    // the window keeps the path as its file name and its name as caption. A large
    // file shows its progress and can be cancelled: then false, and the note is empty.
    bool openFile(const QString &path);
    // Fills this (new) window with a note kept at a session's end: its file name, and
    // its text as RTF, shown as changed and not yet saved.
    void recover(const QString &fileName, const QByteArray &rtf);

    // Opens a link the user Ctrl+clicked; tests replace it.
    std::function<void(const QUrl &)> openLink;

    // The close query: true when the note may close (saved, or the user said so).
    bool closeQuery();

    // MainMenu1: "&File", "&Edit", "&Character", in bar order. Its "&New", "&Open..."
    // and "E&xit" are the frame's to carry out; the frame connects them.
    QList<QMenu *> mainMenu() const { return {File1, Edit1, Character1}; }

    QTextEdit *Editor;
    QMenu *File1, *Edit1, *Character1, *PopupMenu1;
    QAction *New1, *Open1, *Close1, *Save1, *Saveas1, *Print1, *Printersetup1, *Exit1;
    QAction *Cut1, *Copy1, *Paste1, *Delete1, *Selectall1;
    QAction *Undo1, *Redo1;  // added at the head of "&Edit" (undoitems)
    QAction *Left1, *Right1, *Center1, *Wordwrap1, *Font1;
    QAction *Cut2, *Copy2, *Paste2;  // the context menu's items

Q_SIGNALS:
    // The context menu is about to open at this point of the editor's viewport; items
    // that depend on the word there are put in now.
    void popupOpening(const QPoint &pos);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createEditor();
    void showDocument(std::unique_ptr<QTextDocument> doc, bool modified);
    void createFileMenu();
    void createEditMenu();
    void createCharacterMenu();
    void createPopupMenu();
    QAction *item(QMenu *menu, const QString &text, void (TEditForm::*handler)());
    QPrinter &printer();
    void setFileName(const QString &path);
    bool writeTo(const QString &path);

    void FormCreate();
    bool FormCloseQuery();
    void Close1Click();
    void Save1Click();
    void Saveas1Click();
    void Print1Click();
    void Printersetup1Click();
    void Edit1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void Selectall1Click();
    void AlignClick(QAction *chosen);
    void Wordwrap1Click();
    void Font1Click();
    void PopupMenu1Popup(const QPoint &pos);

    QString fileName_;
    std::unique_ptr<QPrinter> printer_;  // PrintDialog1 and PrinterSetupDialog1 share it
    bool dropAgreed_ = false;  // the user agreed to save without what the note cannot show
};
