#include "launcher/menus/ui/mainscreen.h"

#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/menus/core/activation.h"
#include "launcher/menus/core/clockcaption.h"
#include "launcher/menus/core/menufile.h"
#include "platform/ui/background.h"
#include "platform/core/bitmap.h"
#include "platform/core/clocksource.h"
#include "platform/core/colornumber.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/ui/fonts.h"
#include "platform/ui/framearound.h"
#include "platform/ui/guard.h"
#include "platform/core/intconv.h"
#include "platform/ui/keyboard.h"
#include "platform/core/messagebox.h"
#include "platform/core/screen.h"
#include "platform/core/secondtimer.h"
#include "platform/ui/whileshown.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <utility>

namespace {
constexpr int kColumnLefts[4] = {48, 232, 417, 601};
constexpr int kTitleLefts[4] = {48, 232, 416, 600};
constexpr int kTitleTops[4] = {49, 48, 48, 48};
constexpr int kMaxFontName = 31;

// A lowered bevel just inside a panel's single flat border, over its text.
void loweredBevelInside(QWidget *panel)
{
    auto *bevel = new QFrame(panel);
    bevel->setGeometry(panel->rect().adjusted(1, 1, -1, -1));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
}
}  // namespace

TMainForm::TMainForm(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral(" Quorvel Start"));
    setFocusPolicy(Qt::StrongFocus);
    fillBackground(this, QColor(192, 192, 192), Qt::black);
    createCaptionBar();
    createMenuArea();
    guarded([this] { FormCreate(); }, this);
}

QPoint TMainForm::gadgetPlace(int n)
{
    const int column = (n - 1) / 14;
    const int row = (n - 1) % 14;
    return {kColumnLefts[column], 56 + 34 * row};
}

void TMainForm::createCaptionBar()
{
    Panel6 = new QLabel(this);
    Panel6->setGeometry(0, 0, 769, 33);
    Panel6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel6->setContentsMargins(1, 1, 1, 1);  // inside the border drawn over it
    Panel6->setFont(msSansSerif(16, true, FontUnit::Pixels));
    fillBackground(Panel6, QColor(0, 0, 128), Qt::yellow);

    Label1 = new QLabel(Panel6);
    Label1->setGeometry(563, 6, 201, 20);
    Label1->setFont(Panel6->font());
    // A label draws its own frame in its text colour: the single flat border is black.
    frameAround(Panel6, Panel6->rect().adjusted(1, 1, -1, -1));

    ColorSpeedButton57 = new TColorSpeedButton(this);
    ColorSpeedButton57->setObjectName(QStringLiteral("ColorSpeedButton57"));
    ColorSpeedButton57->setGeometry(769, 1, 32, 32);
    ColorSpeedButton57->setText(QStringLiteral("X"));
    ColorSpeedButton57->setFaceColor(QColor(0, 0, 128));
    ColorSpeedButton57->setFont(msSansSerif(16, true, FontUnit::Pixels));
    ColorSpeedButton57->setFontColor(Qt::yellow);
    ColorSpeedButton57->setHint(tr("Close Main Screen."));
    ColorSpeedButton57->setAccessibleName(ColorSpeedButton57->hint());  // rather than "X"
    connect(ColorSpeedButton57, &QAbstractButton::clicked, this,
            guard(this, [this] { ColorSpeedButton57Click(); }));

    // The caption clock runs while the main screen is shown, from its first second on.
    Timer1 = new SecondTimer(this);
    const auto tick = guard(this, [this] { Timer1Timer(); });
    connect(Timer1, &SecondTimer::timeout, this, tick);
    runWhileShown(this, Timer1, tick);
}

void TMainForm::createMenuArea()
{
    Panel5 = new QFrame(this);
    Panel5->setGeometry(0, 32, 801, 569);
    Panel5->setFrameStyle(QFrame::Box | QFrame::Plain);
    fillBackground(Panel5, palette().color(QPalette::Button), Qt::black);

    QList<QRect> framed;
    for (int n = 1; n <= 56; ++n) {
        auto *b = new TColorSpeedButton(Panel5);
        b->setObjectName(QStringLiteral("ColorSpeedButton%1").arg(n));
        b->setGeometry(QRect(gadgetPlace(n), QSize(161, 33)));
        b->setFont(msSansSerif(13, true, FontUnit::Pixels));
        b->setFontColor(Qt::black);
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
        connect(b, &QAbstractButton::clicked, this, guard(this, [this, n] { GadgetClick(n); }));
        gadgets_[n - 1] = b;
        b->setAccessibleName(tr("Gadget %1").arg(n));
        framed << b->geometry();
    }
    // Gadget 39 carries a second, lower frame.
    framed << QRect(gadgetPlace(39), QSize(161, 31));
    framesAround(Panel5, framed);

    for (int c = 0; c < 4; ++c) {
        // The titles lie over the menu area, above the first row of gadgets.
        auto *title = new QLabel(this);
        title->setObjectName(QStringLiteral("Panel%1").arg(c + 1));
        title->setGeometry(kTitleLefts[c], kTitleTops[c], 163, 33);
        title->setFrameStyle(QFrame::Box | QFrame::Plain);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(msSansSerif(13, true, FontUnit::Pixels));
        // The first title is silver with black text; the others take the desktop's button colours.
        if (c == 0)
            fillBackground(title, QColor(192, 192, 192), Qt::black);
        else
            fillBackground(title, palette().color(QPalette::Button),
                           palette().color(QPalette::ButtonText));
        loweredBevelInside(title);
        titles_[c] = title;
    }
}

void TMainForm::FormCreate()
{
    editstate::editKeyFlag() = 0;
    pendingKey_ = 0;
    const QSize screen = screeninfo::size();
    setGeometry(0, 0, screen.width(), screen.height());
    Panel6->setText(tr(" Quorvel Start - choose a gadget"));

    const QString startMenu = startMenuFile();
    if (fileExists(startMenu)) {
        LoadMenuFile(startMenu);
        ShowMenu();
        return;
    }
    if (appMessageBox(tr("Were off on a great strat here I can`t find the Main.ini?"),
                      tr("Quorvel Start, Saying!"))
        == 1)
        requestProgramEnd();
}

QString TMainForm::startMenuFile()
{
    return programfolder::config(QStringLiteral("\\ConFigs\\Main.ini"));
}

// What a screen reader says of gadget n: its caption, and its column with the title.
void TMainForm::describeGadget(int n)
{
    TColorSpeedButton *b = gadgets_[n - 1];
    const int column = (n - 1) / 14 + 1;
    b->setAccessibleName(b->text().isEmpty() ? tr("Gadget %1").arg(n) : b->text());
    b->setAccessibleDescription(tr("Column %1: %2").arg(column).arg(titles_[column - 1]->text()));
}

void TMainForm::ShowMenu()
{
    const MenuTable &t = menuTable();
    for (int c = 0; c < 4; ++c)
        titles_[c]->setText(t.line(MenuTable::kFirstTitleLine + c));

    for (int n = 1; n <= 56; ++n) {
        TColorSpeedButton *b = gadgets_[n - 1];
        b->setText(t.line(MenuTable::lineOf(n, MenuTable::GadgetName)));
        describeGadget(n);
        b->setFaceColor(
            colorFromNumber(strToInt(t.line(MenuTable::lineOf(n, MenuTable::BackColour)))));
        const QString face = t.line(MenuTable::lineOf(n, MenuTable::FontName));
        if (!face.isEmpty()) {
            QFont f = b->font();
            f.setFamily(face.left(kMaxFontName));
            b->setFont(f);
        }
        b->setFontColor(
            colorFromNumber(strToInt(t.line(MenuTable::lineOf(n, MenuTable::FontColour)))));
    }

    for (int n = 1; n <= 56; ++n) {
        TColorSpeedButton *b = gadgets_[n - 1];
        const int position = strToInt(t.line(MenuTable::lineOf(n, MenuTable::GraphicPosition)));
        if (position == 0 || position == 1) {
            const QImage picture = loadBitmap(t.line(MenuTable::lineOf(n, MenuTable::GraphicPath)));
            b->setGlyph(QPixmap::fromImage(withTransparentBackground(picture)));
            b->setLayout(position == 0 ? TColorSpeedButton::Layout::GlyphLeft
                                       : TColorSpeedButton::Layout::GlyphRight);
        } else if (position == 2) {
            b->clearGlyph();
        }
    }
}

void TMainForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    guarded([this] { FormShow(); }, this);
}

void TMainForm::FormShow()
{
    if (QWidget *box = windowSet().Form1.widget())
        box->hide();
    activateWindow();
    gadgets_[0]->setFocus(Qt::OtherFocusReason);
}

void TMainForm::takeBackFocus(int n)
{
    if (n >= 1 && n <= MenuTable::kGadgets)
        gadgets_[n - 1]->setFocus(Qt::OtherFocusReason);
}

// The gadget keyboard N lands on from gadget n, or n itself at the edge of the menu.
int TMainForm::neighbour(int n, int key)
{
    int next = n;
    switch (key) {
    case Qt::Key_Up: next = n - 1; break;
    case Qt::Key_Down: next = n + 1; break;
    case Qt::Key_Left: next = n - 14; break;
    case Qt::Key_Right: next = n + 14; break;
    default: break;
    }
    return next >= 1 && next <= 56 ? next : n;
}

bool TMainForm::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    const auto it = std::find(gadgets_.begin(), gadgets_.end(), watched);
    auto *key = static_cast<QKeyEvent *>(e);
    const int k = key->key();
    const bool arrow = neighbour(28, k) != 28;  // gadget 28 has a neighbour every way
    if (it == gadgets_.end() || !(arrow || k == Qt::Key_F2 || isPressKey(key)))
        return false;  // any other key reaches the window and sets the edit key flag
    const int n = int(it - gadgets_.begin()) + 1;
    // A gadget key is a key held for a click as well: it acts only when it is let go
    // with no click in between. A held arrow keeps moving as it repeats.
    if (e->type() == QEvent::KeyPress) {
        if (!key->isAutoRepeat()) {
            editstate::editKeyFlag() = 1;
            pendingKey_ = k;
        } else if (arrow && pendingKey_ == k) {
            guarded([this, n, k] { GadgetKey(n, k); }, this);
        }
    } else if (!key->isAutoRepeat()) {
        editstate::editKeyFlag() = 0;
        if (std::exchange(pendingKey_, 0) == k)
            guarded([this, n, k] { GadgetKey(n, k); }, this);
    }
    return true;
}

// The keyboard form of a gadget click: Enter or Space activates as a plain click,
// F2 opens the editor as a click with a key held, the arrows move among the columns.
void TMainForm::GadgetKey(int n, int key)
{
    if (key == Qt::Key_F2)
        openEditor(n);
    else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        activate(n);
    else
        gadgets_[neighbour(n, key) - 1]->setFocus(Qt::TabFocusReason);
}

void TMainForm::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    if (e->key() == Qt::Key_Escape) {
        guarded([this] { ColorSpeedButton57Click(); }, this);
        return;
    }
    editstate::editKeyFlag() = 1;
    // Letters begin type to find; the flag stays set while the key is held.
    const QString text = e->text();
    if (!e->isAutoRepeat() && !text.isEmpty() && text[0].isLetterOrNumber()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        Q_EMIT findTyped(text);
}

void TMainForm::keyReleaseEvent(QKeyEvent *e)
{
    // A key held down repeats as release-and-press pairs; only the real release counts.
    if (!e->isAutoRepeat())
        editstate::editKeyFlag() = 0;
    e->accept();
}

// However the main screen is closed ("X", a Run gadget, the window manager's close),
// the control box takes its place.
void TMainForm::closeEvent(QCloseEvent *e)
{
    if (QWidget *box = windowSet().Form1.widget())
        box->show();
    hide();
    e->ignore();
}

void TMainForm::GadgetClick(int n)
{
    if (editstate::editKeyFlag() == 0) {
        activate(n);
        return;
    }
    editstate::editKeyFlag() = 0;
    pendingKey_ = 0;  // the held key served the click; letting it go does nothing more
    openEditor(n);
}

// A plain click: a Run gadget makes way for the control box, as the close button does,
// before its program starts; a Menu gadget's menu is drawn once loaded.
void TMainForm::activate(int n)
{
    const GadgetActivation done = ActivateGadget(MenuTable::lineOf(n, MenuTable::StartMode));
    if (done.kind == GadgetActivation::RunProgram) {
        ColorSpeedButton57Click();
        runProgram(done.program);
    } else if (done.kind == GadgetActivation::MenuLoaded) {
        ShowMenu();
    }
}

void TMainForm::activateFound(const QString &menu, int n)
{
    if (QFileInfo(menuTable().path()).absoluteFilePath() != menu) {
        LoadMenuFile(menu);
        ShowMenu();
    }
    activate(n);
}

void TMainForm::openEditor(int n)
{
    editstate::editedGadgetNumber() = n;
    if (QWidget *editor = windowSet().Form2.widget()) {
        editor->show();
        editor->raise();
        editor->activateWindow();
    }
}

void TMainForm::ColorSpeedButton57Click()
{
    if (QWidget *box = windowSet().Form1.widget())
        box->show();
    close();
}

void TMainForm::Timer1Timer()
{
    Label1->setText(clockCaption(clocksource::now()));
}
