#include "launcher/shell/controlbox.h"

#include "launcher/alarm/ui/alarmcall.h"
#include "launcher/alarm/core/quorvelalarm.h"
#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/menus/core/menufile.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/shell/hotkeydialog.h"
#include "launcher/programs/core/refill.h"
#include "launcher/shell/pictures.h"
#include "platform/core/apperror.h"
#include "platform/ui/background.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/configpath.h"
#include "platform/core/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/core/messagebox.h"
#include "platform/ui/playwav.h"
#include "platform/ui/position.h"
#include "platform/ui/textwarmup.h"
#include "platform/core/processstarter.h"
#include "platform/core/screen.h"
#include "platform/ui/tickingclock.h"
#include "platform/ui/topmost.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <functional>

TForm1::TForm1(const QString &positionFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel StratControl Box"));
    resize(130, 67);
    fillBackground(this, Qt::black);
    createClockPanel();
    createButtonPanel();

    Position1 = new TPosition(positionFile);
    TopMost1 = new TTopMost(this);
    QuorvelAlarm1 = new TQuorvelAlarm(this);
    connect(QuorvelAlarm1, &TQuorvelAlarm::OnAlarm, this,
            guard(this, [this] { QuorvelAlarm1Alarm(); }));
    PlayWav1 = new TPlayWav(this);

    // The stored place is read while the box is built, before the start steps.
    Position1->restore(this, screeninfo::size(), screeninfo::areas());
    guarded([this] { FormCreate(); }, this);
}

TForm1::~TForm1()
{
    delete Position1;
}

void TForm1::createClockPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, 8, 65, 59);
    fillBackground(Panel1, QColor(0, 0, 128));
    Panel1->installEventFilter(this);

    TickingClock1 = new TTickingClock(Panel1);
    TickingClock1->move(0, 5);
    TickingClock1->setFace(pictures::clockFace());
    TickingClock1->setHandLengths(19, 24, 25);
    TickingClock1->setSecondPen(Qt::white);
    TickingClock1->setHandFill(Qt::yellow);
    TickingClock1->setFocusPolicy(Qt::StrongFocus);
    connect(TickingClock1, &TTickingClock::clicked, this, guard(this, [this] { Panel1Click(); }));
}

void TForm1::createButtonPanel()
{
    Panel2 = new QFrame(this);
    Panel2->setGeometry(66, 0, 65, 67);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fillBackground(Panel2, palette().color(QPalette::Button));

    auto make = [this](const char *name, QRect r, const QString &hint, const QColor &face,
                       const std::function<void()> &handler) {
        auto *b = new TColorSpeedButton(Panel2);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        b->setToolTip(hint);  // its accessible texts follow once the box is shown
        b->setFaceColor(face);
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
        connect(b, &QAbstractButton::clicked, this, guard(this, handler));
        return b;
    };
    const QColor face = palette().color(QPalette::Button);
    ColorSpeedButton1 = make("ColorSpeedButton1", {3, 2, 30, 22}, tr("Alarm"), face,
                             [this] { collapseAndShow(windowSet().Alarm1.widget()); });
    ColorSpeedButton1->setGlyph(pictures::alarmBell());
    ColorSpeedButton1->setDisabledGlyph(pictures::disabledLook(pictures::alarmBell()));
    ColorSpeedButton3 = make("ColorSpeedButton3", {33, 2, 30, 43}, tr("Main Screen"),
                             QColor(0, 128, 128),
                             [this] { collapseAndShow(windowSet().MainForm.widget()); });
    ColorSpeedButton3->setGlyph(pictures::mainScreen());
    ColorSpeedButton3->setLayout(TColorSpeedButton::Layout::GlyphBottom);
    ColorSpeedButton5 = make("ColorSpeedButton5", {3, 23, 30, 22}, tr("Planner"), face,
                             [this] { collapseAndShow(windowSet().MainFormer.widget()); });
    ColorSpeedButton5->setGlyph(pictures::plannerCalendar());
    ColorSpeedButton5->setDisabledGlyph(pictures::disabledLook(pictures::plannerCalendar()));
    ColorSpeedButton2 = make("ColorSpeedButton2", {3, 44, 30, 22}, tr("Screen Blanker"), Qt::black,
                             [this] { collapseAndShow(windowSet().Form3.widget()); });
    ColorSpeedButton2->setOutlined(true);  // black on a dark desktop's panel
    ColorSpeedButton4 = make("ColorSpeedButton4", {33, 44, 30, 22}, tr("Jotterly"), Qt::yellow,
                             [this] { ColorSpeedButton4Click(); });
}

void TForm1::createContextMenu()
{
    PopupMenu1 = new QMenu(this);
    AlwaysonTop1 = PopupMenu1->addAction(tr("Always on Top"));
    AlwaysonTop1->setCheckable(true);
    AlwaysonTop1->setChecked(TopMost1->onTop());
    connect(AlwaysonTop1, &QAction::triggered, this, guard(this, [this] { AlwaysonTop1Click(); }));
    A1 = PopupMenu1->addAction(tr("About"));
    connect(A1, &QAction::triggered, this, guard(this, [this] { A1Click(); }));
    RefillPrograms1 = PopupMenu1->addAction(tr("Refill Program Menus"));
    connect(RefillPrograms1, &QAction::triggered, this,
            guard(this, [this] { RefillPrograms1Click(); }));
    HotKey1 = PopupMenu1->addAction(tr("Hot Key..."));
    connect(HotKey1, &QAction::triggered, this, guard(this, [this] { HotKey1Click(); }));
    Exit1 = PopupMenu1->addAction(tr("Exit"));
    connect(Exit1, &QAction::triggered, this, guard(this, [this] { Exit1Click(); }));
}

void TForm1::setVisible(bool visible)
{
    if (!visible || firstShown_) {
        QWidget::setVisible(visible);
        return;
    }
    // The first showing asks for the window before its two panels and their texts for
    // assistive technology. Qt joins the accessibility bus at the first such word (a shown
    // child, a name; on a desktop without that bus it tries to start one), which otherwise
    // stood in front of the box's first appearance. All is in place before it is drawn.
    firstShown_ = true;
    Panel1->hide();
    Panel2->hide();
    QWidget::setVisible(true);
    Panel1->show();
    Panel2->show();
    TickingClock1->setAccessibleName(tr("Clock"));
    TickingClock1->setAccessibleDescription(tr("Shows or hides the buttons"));
    for (int n = 1; n <= 5; ++n)
        button(n)->setHint(button(n)->toolTip());
}

QMenu *TForm1::contextMenu()
{
    if (!PopupMenu1)
        createContextMenu();
    return PopupMenu1;
}

QAction *TForm1::alwaysOnTopItem()
{
    contextMenu();
    return AlwaysonTop1;
}

TColorSpeedButton *TForm1::button(int n) const
{
    TColorSpeedButton *const all[] = {ColorSpeedButton1, ColorSpeedButton2, ColorSpeedButton3,
                                      ColorSpeedButton4, ColorSpeedButton5};
    return all[n - 1];
}

void TForm1::FormCreate()
{
    const QSize screen = screeninfo::size();
    if (screen.width() < 800 || screen.height() < 600) {
        if (appMessageBox(tr("Quorvel Start needs Screen Mode to be 800x600."),
                          QStringLiteral("Quorvel Start"))
            == 1)
            requestProgramEnd();
    }
    programfolder::store(QDir::currentPath());
    expanded_ = false;
    setBoxWidth(kCollapsed);
    TopMost1->setOnTop(true);
    TickingClock1->setClockMode(true);
    TickingClock1->setEnabled(true);
}

void TForm1::setBoxWidth(int width)
{
    // The left edge stays put: the box grows and shrinks to the right.
    resize(width, height());
}

void TForm1::Panel1Click()
{
    if (expanded_) {
        Collapse();
    } else {
        for (int w = kCollapsed; w <= kExpanded; ++w)
            setBoxWidth(w);
        expanded_ = true;
        readyMainScreen();
    }
}

// The widened box shows the Main Screen button: while the user reaches for it, the
// main screen's fonts are loaded and its text drawn once, so that it shows at once.
void TForm1::readyMainScreen()
{
    if (mainScreenReady_)
        return;
    mainScreenReady_ = true;
    QTimer::singleShot(20, this, [] {
        if (QWidget *screen = windowSet().MainForm.widget())
            warmText(screen);
    });
}

void TForm1::Collapse()
{
    for (int w = kExpanded; w >= kCollapsed; --w)
        setBoxWidth(w);
    expanded_ = false;
}

void TForm1::showWindow(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

void TForm1::collapseAndShow(QWidget *window)
{
    Collapse();
    showWindow(window);
}

void TForm1::showMainScreen()
{
    collapseAndShow(windowSet().MainForm.widget());
}

void TForm1::ColorSpeedButton4Click()
{
    Collapse();
    // The program folder first; an installed launcher finds it beside itself.
    const QString name = QLatin1Char('\\') + programFileName(QStringLiteral("Jotterly.exe"));
    for (const QString &path : {programfolder::config(name),
                                joinConfigPath(QCoreApplication::applicationDirPath(), name)}) {
        if (fileExists(path)) {
            processstarter::start(path);
            return;
        }
    }
    appMessageBox(
        tr("I Can`t find Jotterly.Exe File, It should be in the same Dir as QuorvelStart.!"),
        tr("Quorvel Start, Reporting!"), this);
}

bool TForm1::alwaysOnTop() const
{
    return TopMost1->onTop();
}

void TForm1::AlwaysonTop1Click()
{
    // The action has already flipped its tick; the box follows it.
    TopMost1->setOnTop(AlwaysonTop1->isChecked());
}

void TForm1::A1Click()
{
    showWindow(windowSet().Form4.widget());
}

// Programs installed since the menus were filled come in; what the user edited stays.
void TForm1::RefillPrograms1Click()
{
    if (dialogs().question(this,
                           tr("Fill the program menus again from the programs installed now? "
                              "Gadgets and column titles you edited stay as they are."),
                           tr("Quorvel Start"))
        != BoxButton::Yes)
        return;
    programrefill::refillAndReload(programfolder::path(), [] {
        if (TMainForm *screen = windowSet().MainForm.form())
            screen->ShowMenu();
    });
}

void TForm1::HotKey1Click()
{
    if (!hotKey_)
        return;
    HotKeyDialog dialog(*hotKey_, this);
    dialog.exec();
}

void TForm1::Exit1Click()
{
    // The program ends all the same; a place that could not be stored is told first.
    try {
        savePosition();
    } catch (const AppError &e) {
        showErrorBox(this, e.message());
    }
    endProgram();
}

void TForm1::savePosition()
{
    Position1->save(this);
}

void TForm1::QuorvelAlarm1Alarm()
{
    alarmCall(*QuorvelAlarm1, *PlayWav1);
}

void TForm1::contextMenuEvent(QContextMenuEvent *e)
{
    contextMenu()->popup(e->globalPos());
}

bool TForm1::event(QEvent *e)
{
    // The keyboard starts at the clock whenever the box becomes the active window.
    if (e->type() == QEvent::WindowActivate)
        TickingClock1->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(e);
}

bool TForm1::eventFilter(QObject *watched, QEvent *e)
{
    // Tabbing onto a button of the narrow box widens it, so the focus is never out of sight.
    if (e->type() == QEvent::FocusIn && watched->parent() == Panel2 && !expanded_) {
        const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason)
            guarded([this] { Panel1Click(); }, this);
    }
    // A click on the clock panel's margin toggles as a click on the clock does.
    // A disabled box (the alarm dialog or the about box is up) takes no clicks: the
    // filter sees them all the same, so it asks.
    if (watched == Panel1 && e->type() == QEvent::MouseButtonRelease && Panel1->isEnabled()) {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton && Panel1->rect().contains(me->position().toPoint()))
            guarded([this] { Panel1Click(); }, this);
    }
    return QWidget::eventFilter(watched, e);
}

// The box's own bare surface (the strip above the clock, the column between the
// panels) acts as a title bar: a press there hands the move to the window system and
// is no click. A press the panels or their controls let through is theirs, no drag.
void TForm1::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || childAt(e->position().toPoint()))
        return QWidget::mousePressEvent(e);
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // No window manager to move it: the box follows the mouse itself.
    dragging_ = true;
    dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TForm1::mouseMoveEvent(QMouseEvent *e)
{
    if (dragging_)
        move(e->globalPosition().toPoint() - dragOffset_);
}

void TForm1::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
}

void TForm1::closeEvent(QCloseEvent *e)
{
    // The main window: closing it ends the launcher (without storing the place).
    QWidget::closeEvent(e);
    endProgram();
}
