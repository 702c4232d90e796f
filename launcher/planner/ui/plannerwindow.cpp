/*
 * Builds and drives the planner window. The controls are made lazily in createControls in a fixed
 * order: calendar, login, buttons, views, then the TPlanning grid in FormCreate, then the signal
 * connections, because each later step needs widgets from the earlier ones. Each user action
 * passes through guard or guarded to a handler, and most handlers call into TPlanning, which holds
 * the day's cells and fills the date tree and the activity list. While the window is shown, it
 * filters the application's key presses so that Enter presses the focused button or EnterBtn.
 */
#include "launcher/planner/ui/plannerwindow.h"

#include "launcher/common/programstate.h"
#include "launcher/planner/ui/activitylistmodel.h"
#include "launcher/planner/ui/datetreemodel.h"
#include "launcher/planner/core/plannerdates.h"
#include "launcher/planner/ui/plannerpictures.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/planner/ui/usernodemenu.h"
#include "launcher/planner/ui/splitter.h"
#include "platform/core/apperror.h"
#include "platform/ui/calendar.h"
#include "platform/ui/centring.h"
#include "platform/core/clocksource.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/dialogs.h"
#include "platform/core/messagebox.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {
QFrame *panel(QWidget *parent, const QRect &place, QFrame::Shadow shadow)
{
    auto *p = new QFrame(parent);
    p->setGeometry(place);
    p->setFrameStyle(QFrame::Panel | shadow);
    p->setLineWidth(2);
    return p;
}

// The width the locale's widest short date takes: the 28th of any month.
int widestShortDate(const QFontMetrics &fm)
{
    // Each month's 28th is measured with the current formatter and the widest kept; the chosen
    // year only has to give a valid 28th in every month.
    const plannerdates::Formatter format;
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, fm.horizontalAdvance(format.shortDate(QDate(2026, month, 28))));
    return widest;
}

QToolButton *speedButton(QWidget *parent, const QRect &place, const QPixmap &picture)
{
    auto *b = new QToolButton(parent);
    b->setGeometry(place);
    b->setAutoRaise(true);
    b->setIcon(QIcon(picture));
    // The icon size follows the picture, so a 16 by 16 face is drawn unscaled.
    b->setIconSize(picture.size());
    return b;
}
}  // namespace

TMainFormer::TMainFormer(QWidget *parent)
    : TDeferredForm(parent,
                    Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                        | Qt::WindowCloseButtonHint),
      createdOn_(clocksource::now().date()),
      createdIn_(QDir::currentPath())
{
    setWindowTitle(tr("Planner"));
    // Every control is placed at absolute pixel positions, which holds only because the window
    // size is fixed.
    setFixedSize(582, 434);
    setFont(msSansSerif(8, false));
    centring_ = new Centring(this);
}

void TMainFormer::createControls()
{
    // The picture lists must exist before createViews and FormCreate hand them to the tree model
    // and the grid.
    ImageList1 = plannerpictures::treeImages();
    ImageList2 = plannerpictures::activityImages();
    createCalendarPanel();
    createLogin();
    createButtons();
    createViews();
    // FormCreate runs after createViews because the grid takes both views, and before
    // connectHandlers because the menu install and the bothChanged connection need Planning1.
    guarded([this] { FormCreate(); }, this);
    connectHandlers();
    closeOnEscape(this);
    Edit1->setFocus();
}

void TMainFormer::createCalendarPanel()
{
    Panel1 = panel(this, QRect(378, 2, 202, 145), QFrame::Raised);
    Panel2 = new QLabel(Panel1);
    Panel2->setGeometry(4, 4, 193, 25);
    Panel2->setAlignment(Qt::AlignCenter);
    SpeedButton1 = speedButton(Panel2, QRect(8, 4, 16, 16), plannerpictures::previousMonth());
    // Both buttons are children of the caption label, which is 193 wide, so they sit inside it at
    // its left end and its right end (168 to 184).
    SpeedButton2 = speedButton(Panel2, QRect(168, 4, 16, 16), plannerpictures::nextMonth());
    SpeedButton1->setAccessibleName(tr("Previous Month"));
    SpeedButton2->setAccessibleName(tr("Next Month"));
    Cald = new TCalendar(Panel1);
    Cald->setGeometry(5, 33, 193, 108);
    // Days outside 1980 to 2099 have no day key, so they cannot be planned.
    Cald->setDateRange(QDate(1980, 1, 1), QDate(2099, 12, 31));
    // Cald's changed signal is not connected yet, so this start date loads nothing; FormCreate
    // gives the grid the same createdOn_.
    Cald->setDate(createdOn_);
}

void TMainFormer::createLogin()
{
    // The labels end at their boxes and take the room left of them that a longer word
    // needs ("Kennwort"), up to the grid.
    User = new QLabel(tr("User"), this);
    User->setGeometry(380, 160, 56, User->height());
    User->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(440, 152, 129, 21);
    Pass = new QLabel(tr("Pass"), this);
    Pass->setGeometry(380, 184, 56, Pass->height());
    Pass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(440, 184, 129, 21);
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    User->setBuddy(Edit1);
    Pass->setBuddy(Edit2);
}

void TMainFormer::createButtons()
{
    ColorSpeedButton1 = new TColorSpeedButton(this);
    ColorSpeedButton1->setGeometry(415, 216, 25, 25);
    ColorSpeedButton1->setGlyph(plannerpictures::clearDay());
    ColorSpeedButton1->setHint(tr("Clear day Entries"));
    ColorSpeedButton1->setFocusPolicy(Qt::TabFocus);  // reached by Tab like the buttons beside it
    SpeedButton3 = speedButton(this, QRect(440, 216, 25, 25), plannerpictures::refresh());
    SpeedButton3->setToolTip(tr("Refresh"));
    SpeedButton3->setAccessibleName(SpeedButton3->toolTip());
    TodayBtn = new TColorBitBtn(this);
    TodayBtn->setGeometry(472, 216, 49, 25);
    TodayBtn->setText(tr("&Today"));
    TodayBtn->setHint(tr("Jump to Today's date"));
    EnterBtn = new QPushButton(tr("&Enter"), this);
    EnterBtn->setGeometry(528, 216, 49, 25);
    EnterBtn->setToolTip(tr("valid the identification"));
    EnterBtn->setDefault(true);
}

void TMainFormer::createViews()
{
    Panel3 = panel(this, QRect(0, 254, 580, 176), QFrame::Raised);
    Panel3->setLineWidth(1);
    TreeView1 = new QTreeView(Panel3);
    TreeView1->setGeometry(2, 2, 150, 172);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setIndentation(19);
    TreeView1->setAccessibleName(tr("Planned Days"));
    TreeView1->setUniformRowHeights(true);
    // Each model is parented to its view and is deleted with it.
    auto *dates = new DateTreeModel(TreeView1);
    dates->setImages(ImageList1);
    dates->fill(tr("User"), 2, nullptr);  // the placeholder until the first fill
    TreeView1->setModel(dates);

    ListView1 = new QTreeView(Panel3);
    ListView1->setGeometry(153, 2, 425, 172);
    ListView1->setAccessibleName(tr("Activities"));
    ListView1->setModel(new ActivityListModel(ListView1));
    // Example: if the widest date measures 70 pixels, dateWidth is 82, Activity shrinks by 22 to
    // 198, and the columns still total 405. A date narrower than 48 keeps the width at 60.
    int widths[] = {220, 60, 60, 65};
    // The Date column is as wide as the locale's longest date needs; Activity gives the room.
    const int dateWidth = std::max(widths[1], widestShortDate(ListView1->fontMetrics()) + 12);
    widths[0] -= dateWidth - widths[1];
    widths[1] = dateWidth;
    for (int i = 0; i < 4; ++i)
        ListView1->setColumnWidth(i, widths[i]);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the edit key opens the caption editor, so a single click, which ListView1Click uses to
    // toggle an activity, never starts an edit.
    ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Matches the 32 by 16 joined state-and-picture icon that ActivityListModel draws.
    ListView1->setIconSize(QSize(32, 16));
    ListView1->setSortingEnabled(true);
    // sortByColumn makes the model sort by column 0, and the model keeps that column for every
    // later fill and caption edit.
    ListView1->sortByColumn(0, Qt::AscendingOrder);
    // The rows stay in order of their Activity; a header click does not sort by another column.
    ListView1->header()->setSectionsClickable(false);

    Splitter1 = new TSplitter(Panel3);
    Splitter1->setGeometry(150, 2, 5, 172);
    Splitter1->setViews(TreeView1, ListView1);
}

void TMainFormer::FormCreate()
{
    showDayCaption();
    // The grid gets the construction date and folder, and it stays disabled until a login passes
    // in EnterBtnClick.
    Planning1 = new TPlanning(this, createdIn_, createdOn_);
    Planning1->move(2, 2);
    Planning1->setAccessibleName(tr("Day Plan"));
    Planning1->setAuthentication(true);
    Planning1->setEnabled(false);
    Planning1->setTreeView(TreeView1);
    Planning1->setListView(ListView1);
    Planning1->setTreeImages(ImageList1);
    Planning1->setListImages(ImageList2);
}

void TMainFormer::connectHandlers()
{
    connect(Cald, &TCalendar::changed, this, guard(this, [this] { CaldChange(); }));
    connect(SpeedButton1, &QToolButton::clicked, this,
            guard(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this,
            guard(this, [this] { SpeedButton2Click(); }));
    connect(EnterBtn, &QPushButton::clicked, this, guard(this, [this] { EnterBtnClick(); }));
    connect(TodayBtn, &TColorBitBtn::clicked, this, guard(this, [this] { TodayBtnClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this,
            guard(this, [this] { SpeedButton3Click(); }));
    connect(ColorSpeedButton1, &TColorSpeedButton::clicked, this,
            guard(this, [this] { ColorSpeedButton1Click(); }));
    connect(TreeView1, &QTreeView::clicked, this, guard(this, [this] { TreeView1Click(); }));
    // The menu needs Planning1, so it can only be installed after FormCreate has run.
    usernodemenu::install(TreeView1, Planning1);
    // Told after the save that found them, never in the middle of a day change.
    connect(
        Planning1, &TPlanning::bothChanged, this,
        [this](int cells) {
            appMessageBox(tr("Cells of this day changed both here and by the calendar "
                             "synchronisation: %1. Each keeps the synchronised text with yours "
                             "beside it.")
                              .arg(cells),
                          tr("Planner"), this);
        },
        Qt::QueuedConnection);
    connect(ListView1, &QTreeView::clicked, this, guard(this, [this] { ListView1Click(); }));
}

void TMainFormer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Enter anywhere in the window, the grid's cell editor included, presses EnterBtn;
    // the application's keys are watched only while the window is shown.
    qApp->installEventFilter(this);
    // Spontaneous shows come from the window system, for example on restoring a minimised window;
    // only a show requested by the program recentres the window and runs FormShow.
    if (e->spontaneous())
        return;
    centring_->centre();
    guarded([this] { FormShow(); }, this);
}

void TMainFormer::hideEvent(QHideEvent *e)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(e);
}

void TMainFormer::closeEvent(QCloseEvent *e)
{
    guarded([this] { FormClose(); }, this);
    // The close is always accepted, even if FormClose failed inside guarded.
    e->accept();
}

bool TMainFormer::eventFilter(QObject *watched, QEvent *e)
{
    // Only key presses aimed at widgets go further; all other events in the application pass
    // through untouched.
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const int key = static_cast<QKeyEvent *>(e)->key();
    auto *w = static_cast<QWidget *>(watched);
    // Keys in other windows, such as dialogs opened from this one, are left alone.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || w->window() != this)
        return false;
    // A caption edited in place in the list takes its own Enter.
    if (ListView1->isAncestorOf(w) && qobject_cast<QLineEdit *>(w))
        return false;
    // A button with the focus is the one Enter presses; elsewhere it is EnterBtn.
    auto *button = qobject_cast<QAbstractButton *>(w);
    (button ? button : EnterBtn)->click();
    return true;
}

void TMainFormer::FormShow()
{
    // widget() may be null, so Form1 is checked on each showing before it is hidden; FormClose
    // shows it again.
    if (QWidget *box = windowSet().Form1.widget())
        box->hide();
    Edit1->setFocus();  // each showing starts at the User box, as the first did
}

void TMainFormer::FormClose()
{
    // Closing only hides: the user, the date and the cells stay for the next showing.
    if (QWidget *box = windowSet().Form1.widget())
        box->show();
}

void TMainFormer::showDayCaption()
{
    Panel2->setText(plannerdates::dayCaption(Cald->date()));
}

void TMainFormer::CaldChange()
{
    // SaveDay runs while the grid still has the old date, so the cells of the day being left are
    // saved before setDate switches the grid to the new day.
    Planning1->SaveDay();
    Planning1->FillTree();
    Planning1->setDate(Cald->date());
    Planning1->ClearDay();
    Planning1->LoadDay();
    showDayCaption();
}

void TMainFormer::SpeedButton1Click()
{
    Cald->prevMonth();
}

void TMainFormer::SpeedButton2Click()
{
    Cald->nextMonth();
}

void TMainFormer::TodayBtnClick()
{
    // Only the calendar is moved here; the grid follows through CaldChange when the calendar emits
    // changed.
    Cald->setDate(clocksource::now().date());
}

void TMainFormer::SpeedButton3Click()
{
    Planning1->FillTree();
}

void TMainFormer::ColorSpeedButton1Click()
{
    Planning1->ClearDay();
}

void TMainFormer::TreeView1Click()
{
    const QModelIndex node = TreeView1->currentIndex();
    // A click on empty space or on a node that is not selected fills nothing; FillList receives
    // the node's display text, either the top node's text or a tree node's text or short date.
    if (node.isValid() && TreeView1->selectionModel()->isSelected(node))
        Planning1->FillList(node.data().toString());
}

void TMainFormer::ListView1Click()
{
    // A click that leaves nothing selected toggles no activity.
    if (ListView1->selectionModel()->hasSelection())
        Planning1->ToggleDone();
}

void TMainFormer::EnterBtnClick()
{
    // The day on show is saved under the current user before the login fields replace the name and
    // password; the old pair is kept so it can be restored if the login fails.
    Planning1->SaveDay();
    const QString oldUser = Planning1->User();
    const QString oldPass = Planning1->Pass();
    Planning1->setUser(Edit1->text());
    Planning1->setPass(Edit2->text());
    // Three outcomes: dayShown means the check passed and the day loaded; passed without dayShown
    // means an error came after the check; neither means a bad password or an error in CheckUser
    // itself.
    bool failedByError = false;
    bool passed = false;
    bool dayShown = false;
    try {
        passed = Planning1->CheckUser();
        if (passed) {
            Planning1->ClearDay();
            Planning1->LoadDay();
            dayShown = true;
        }
    } catch (const AppError &e) {
        failedByError = true;
        showErrorBox(this, e.message());
    }
    if (dayShown) {
        // A different user gets an empty activity list, because the list still shows a day from
        // the previous user's tree.
        if (Planning1->User() != oldUser)
            Planning1->listModel()->clear();
        Planning1->setEnabled(true);
    } else {
        Planning1->setUser(oldUser);
        Planning1->setPass(oldPass);
        Planning1->setEnabled(false);
        Edit2->clear();
        // An error has already shown its own box, so the bad-password message appears only for a
        // plain failed check.
        if (!failedByError)
            dialogs().message(nullptr, tr("Bad Password !"), tr("Information"),
                              BoxIcon::Information);
        // A user whose day file cannot be read is not let in: the grid gets back the day of
        // the user it had (saved above), and its store was never replaced, so nothing of
        // one user can be saved under another's name.
        if (passed) {
            Planning1->ClearDay();
            // With no earlier user there is no day to reload, so the grid stays cleared.
            if (!oldUser.isEmpty())
                Planning1->LoadDay();
        }
    }
    // The tree is refilled after every attempt, for whichever user the grid ends up with.
    Planning1->FillTree();
}
