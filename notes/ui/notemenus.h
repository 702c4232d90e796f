#pragma once
// The note menus: "&File", "&Edit" and "&Character" for the frame's bar, and the context
// menu, made once and shared by all the notes of a frame. Every item acts on the note the
// menus follow, the active one, and shows that note's state: its alignment and word wrap
// ticks, what it has to undo and redo. A note outside any frame has a set of its own.
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMdiSubWindow;
class QMenu;
class QWidget;
class TEditForm;

// The menus and their items, by the names the note knows them by.
struct NoteMenuItems {
    QMenu *File1 = nullptr, *Edit1 = nullptr, *Character1 = nullptr, *PopupMenu1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Close1 = nullptr, *Save1 = nullptr,
            *Saveas1 = nullptr, *Print1 = nullptr, *Printersetup1 = nullptr, *Exit1 = nullptr;
    QAction *Cut1 = nullptr, *Copy1 = nullptr, *Paste1 = nullptr, *Delete1 = nullptr,
            *Selectall1 = nullptr;
    QAction *Undo1 = nullptr, *Redo1 = nullptr;  // at the head of "&Edit"
    QAction *Left1 = nullptr, *Right1 = nullptr, *Center1 = nullptr, *Wordwrap1 = nullptr,
            *Font1 = nullptr;
    QAction *Cut2 = nullptr, *Copy2 = nullptr, *Paste2 = nullptr;  // the context menu's items
};

class NoteMenus : public QObject, public NoteMenuItems {
    Q_OBJECT
public:
    // The menus are parent's widgets. frameItems: the frame's "&New", "&Open..." and
    // "E&xit", which the File menu offers too; without them it has items of its own that
    // do nothing.
    explicit NoteMenus(QWidget *parent, const QList<QAction *> &frameItems = {});

    // "&File", "&Edit", "&Character", in bar order.
    QList<QMenu *> mainMenu() const { return {File1, Edit1, Character1}; }

    // The note the items act on and show, or none.
    TEditForm *note() const;
    void follow(TEditForm *note);

    // A note window's own menu (Restore, Move, ... Close: windowmenu.h) beside these:
    // Ctrl+W is left to "&Close".
    void adopt(QMdiSubWindow &note);

    // Chosen, the item runs handler on the followed note (nothing without one), errors
    // reported over that note.
    void act(QAction *item, std::function<void(TEditForm &)> handler);

private:
    void createFileMenu(const QList<QAction *> &frameItems);
    void createEditMenu();
    void createUndoItems();
    void createCharacterMenu();
    void createPopupMenu();
    QAction *item(QMenu *menu, const QString &text, void (TEditForm::*handler)());
    void showEditItems();
    void showUndo();
    void showChoices();

    QWidget *parent_;
    QPointer<TEditForm> note_;
    QMetaObject::Connection undo_, redo_;  // the followed note's news
};
