#pragma once
// A note window: one rich-text note on a yellow page inside the frame, its file name
// and the question before a changed note closes. Its menus are the frame's note menus,
// shared by all its notes and merged into the frame's bar while a note is active.
#include "notes/ui/notemenus.h"
#include "notes/ui/windowmenu.h"

#include <QMdiSubWindow>
#include <QUrl>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;

// The menu items (NoteMenuItems) are those of the note menus: each acts on the note the
// menus follow, the active one.
class TEditForm : public QMdiSubWindow, public NoteMenuItems {
    Q_OBJECT
public:
    // menus: the frame's, which the note uses; without, a set of its own.
    explicit TEditForm(NoteMenus *menus = nullptr);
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

    QTextEdit *Editor;

Q_SIGNALS:
    // The context menu is about to open at this point of the editor's viewport; items
    // that depend on the word there are put in now.
    void popupOpening(const QPoint &pos);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createEditor();
    void showDocument(std::unique_ptr<QTextDocument> doc, bool modified);
    void useMenus(NoteMenus *shared);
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
    QAction *aligned_ = nullptr;  // the alignment last chosen here, ticked while active
    WindowMenu ownMenu_{*this};  // the window's own menu, made when it is to open

    friend class NoteMenus;  // runs the handlers on the note it follows
};
