#include "notes/ui/frameform.h"

#include "notes/ui/autokeep.h"
#include "notes/ui/editform.h"
#include "notes/ui/filedrop.h"
#include "notes/ui/notemenus.h"
#include "notes/ui/finddialog.h"
#include "notes/ui/notestatus.h"
#include "notes/ui/recentmenu.h"
#include "notes/ui/spelling.h"
#include "notes/ui/standardkeys.h"

#include "notes/core/notefile.h"
#include "notes/core/recentfiles.h"
#include "notes/core/recovery.h"
#include "notes/core/rtfwriter.h"
#include "platform/core/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/core/screen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>

TFrameForm::TFrameForm(QWidget *parent, Bars bars) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Jotterly"));
    setFont(msSansSerif(8, false));
    ClientArea = new QMdiArea(this);
    setCentralWidget(ClientArea);
    AutoKeep1 = new AutoKeep([this] { return notes(); }, this);
    Spelling1 = new Spelling(this);
    new FileDrop(ClientArea->viewport(), [this](const QStringList &paths) { openFiles(paths); });
    createMenus();
    FormCreate();
    if (bars == Bars::AtOnce)
        addBars();
}

TFrameForm::~TFrameForm()
{
    // The notes go down with the frame; its menu bar must not follow them on the way.
    disconnect(ClientArea, nullptr, this, nullptr);
}

void TFrameForm::FormCreate()
{
    // 285 x 227 outside, in the middle of the screen.
    resize(285, 227);
    move(screeninfo::centred(QSize(285, 227)));
}

void TFrameForm::createMenus()
{
    File1 = new QMenu(tr("&File"), this);
    New1 = File1->addAction(tr("&New"));
    connect(New1, &QAction::triggered, this, guard(this, [this] { New1Click(); }));
    Open1 = File1->addAction(tr("&Open..."));
    connect(Open1, &QAction::triggered, this, guard(this, [this] { Open1Click(); }));
    File1->addSeparator();
    Exit1 = File1->addAction(tr("E&xit"));
    connect(Exit1, &QAction::triggered, this, guard(this, [this] { Exit1Click(); }));
    addStandardKeys(New1, Open1);
    addRecentMenu(File1, Open1, [this](const QString &path) { openNote(path); }, this);

    Window1 = new QMenu(tr("&Window"), this);
    Tile1 = Window1->addAction(tr("&Tile"));
    connect(Tile1, &QAction::triggered, this, guard(this, [this] { Tile1Click(); }));
    Cascade1 = Window1->addAction(tr("&Cascade"));
    connect(Cascade1, &QAction::triggered, this, guard(this, [this] { Cascade1Click(); }));
    Arrangeicons1 = Window1->addAction(tr("&Arrange icons"));
    connect(Arrangeicons1, &QAction::triggered, this,
            guard(this, [this] { Arrangeicons1Click(); }));
    connect(Window1, &QMenu::aboutToShow, this, guard(this, [this] { fillWindowMenu(); }));

    About1 = new QAction(tr("About"), this);
    connect(About1, &QAction::triggered, this, guard(this, [this] { About1Click(); }));
}

void TFrameForm::addBars()
{
    if (StatusBar1)
        return;
    StatusBar1 = new NoteStatus(this);
    statusBar()->addPermanentWidget(StatusBar1);
    connect(ClientArea, &QMdiArea::subWindowActivated, this, [this] { mergeMenus(); });
    mergeMenus();
    if (isVisible()) {
        // Bars added to a shown window would show only when the event loop next runs,
        // maybe after the frame's first drawing.
        menuBar()->show();
        statusBar()->show();
        layout()->activate();
    }
}

NoteMenus &TFrameForm::noteMenus()
{
    // Made with the first note, not at start; they offer the frame's own "&New",
    // "&Open..." and "E&xit".
    if (!NoteMenus1) {
        NoteMenus1 = new NoteMenus(this, {New1, Open1, Exit1});
        createNoteItems();
    }
    return *NoteMenus1;
}

void TFrameForm::createNoteItems()
{
    addRecentMenu(NoteMenus1->File1, NoteMenus1->Open1,
                  [this](const QString &path) { openNote(path); }, this);
    addFindItems(*NoteMenus1, [this]() -> TFindDialog & { return findDialog(); });
    // A save that went through leaves the note unchanged under its file's name.
    for (QAction *save : {NoteMenus1->Save1, NoteMenus1->Saveas1})
        NoteMenus1->act(save, [](TEditForm &note) {
            if (!note.Editor->document()->isModified()
                && note.fileName() != TEditForm::untitledName())
                recentfiles::add(note.fileName());
        });
}

QList<TEditForm *> TFrameForm::notes() const
{
    // Top of the stack first: the active note leads, as the frame asks them in order.
    QList<TEditForm *> out;
    const QList<QMdiSubWindow *> windows = ClientArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (auto *note = qobject_cast<TEditForm *>(*it))
            out << note;
    return out;
}

TFindDialog &TFrameForm::findDialog()
{
    if (!FindDialog1)
        FindDialog1 = new TFindDialog(this, [this] { return notes(); });
    return *FindDialog1;
}

TEditForm *TFrameForm::activeNote() const
{
    if (auto *note = qobject_cast<TEditForm *>(ClientArea->currentSubWindow()))
        return note;
    const QList<TEditForm *> all = notes();
    return all.isEmpty() ? nullptr : all.constFirst();
}

void TFrameForm::mergeMenus()
{
    // The note menus replace the frame's "&File" and stand before "&Window" while a note
    // is active, and act on it.
    menuBar()->clear();
    TEditForm *active = activeNote();
    StatusBar1->follow(active ? active->Editor : nullptr);
    if (active) {
        noteMenus().follow(active);
        for (QMenu *m : NoteMenus1->mainMenu())
            menuBar()->addMenu(m);
    } else {
        menuBar()->addMenu(File1);
    }
    menuBar()->addMenu(Window1);
    menuBar()->addAction(About1);
}

void TFrameForm::fillWindowMenu()
{
    const QList<QAction *> actions = Window1->actions();
    for (qsizetype i = 3; i < actions.size(); ++i) {
        Window1->removeAction(actions[i]);
        if (actions[i]->parent() == Window1)
            delete actions[i];
    }
    const QList<QMdiSubWindow *> windows = ClientArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    Window1->addSeparator();
    for (QMdiSubWindow *w : windows) {
        QAction *a = Window1->addAction(
            QString(w->windowTitle()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setCheckable(true);
        a->setChecked(w == ClientArea->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, w] {
            if (w->isMinimized())
                w->showNormal();  // a note chosen from the list comes back from its icon
            ClientArea->setActiveSubWindow(w);
        });
    }
}

TEditForm *TFrameForm::New1Click()
{
    addBars();
    auto *note = new TEditForm(&noteMenus());
    Spelling1->attach(*note);
    AutoKeep1->watch(note);
    new FileDrop(note->Editor->viewport(), [this](const QStringList &paths) { openFiles(paths); });
    ClientArea->addSubWindow(note);
    connect(
        note, &QObject::destroyed, this, [this] { mergeMenus(); }, Qt::QueuedConnection);
    note->show();
    ClientArea->setActiveSubWindow(note);
    note->Editor->setFocus();
    mergeMenus();
    return note;
}

void TFrameForm::Open1Click()
{
    FileDialogRequest request;
    request.title = tr("Open");
    request.filter = QString::fromLatin1(kNoteFilter);
    request.folder = openFolder_;
    request.fileName = openName_;
    const std::optional<QString> path = dialogs().openFile(this, request);
    if (!path)
        return;
    const QFileInfo chosen(*path);
    openFolder_ = chosen.absolutePath();
    openName_ = chosen.fileName();
    openNote(*path);
}

void TFrameForm::openFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        guarded([&] { openNote(path); }, this);
}

void TFrameForm::openNote(const QString &path)
{
    TEditForm *note = New1Click();
    if (!note->openFile(path)) {
        note->close();  // opening cancelled: the empty, unchanged note goes again
        return;
    }
    StatusBar1->recount();
    recentfiles::add(path);
}

void TFrameForm::Exit1Click()
{
    close();
}

void TFrameForm::closeEvent(QCloseEvent *event)
{
    // Every note is asked in turn; the first that refuses keeps the frame and all the
    // notes open. Only when all agree does the frame close, taking the notes with it.
    for (TEditForm *note : notes()) {
        if (!note->closeQuery()) {
            event->ignore();
            return;
        }
    }
    // Every note was saved or given up: nothing kept from a session's end is wanted now.
    AutoKeep1->stop();
    recovery::clear();
    event->accept();
}

void TFrameForm::keepChangedNotes()
{
    AutoKeep1->wait();  // never two writings of the folder at once
    QList<recovery::Note> changed;
    for (TEditForm *note : notes())
        if (note->Editor->document()->isModified())
            changed.append({note->fileName(), writeRtf(*note->Editor->document())});
    recovery::keep(changed);
}

void TFrameForm::reopenKeptNotes()
{
    addBars();
    for (const recovery::Note &kept : recovery::kept())
        New1Click()->recover(kept.fileName, kept.rtf);
    StatusBar1->recount();
}

void TFrameForm::Tile1Click()
{
    // Tiled horizontally: the open notes one above the other, each the full width.
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *w : ClientArea->subWindowList())
        if (!w->isMinimized())
            shown << w;
    if (shown.isEmpty())
        return;
    const QRect area = ClientArea->viewport()->rect();
    const int h = area.height() / int(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        shown[i]->showNormal();
        shown[i]->setGeometry(0, i * h, area.width(), h);
    }
}

void TFrameForm::Cascade1Click()
{
    ClientArea->cascadeSubWindows();
}

void TFrameForm::Arrangeicons1Click()
{
    // The minimised notes in a row along the bottom of the frame.
    const QRect area = ClientArea->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow *w : ClientArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized())
            continue;
        w->move(x, area.height() - w->height());
        x += w->width();
    }
}

void TFrameForm::About1Click()
{
    dialogs().message(
        this,
        QStringLiteral("A Part of Quorvel Start Collection.\n"
                       "Copyright \u00A9 2026 the makers of Quorvel Start. All rights reserved."),
        QStringLiteral("Jotterly!"), BoxIcon::None);
}
