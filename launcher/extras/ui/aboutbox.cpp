/*
 * Shows the launcher's about box: a fixed-size, frameless, always-on-top window whose labels give
 * the name, icon, licence line, registered owner and organisation, and memory figures. The
 * constructor runs FormCreate, which reads those figures once from SysInfo321 into strings.
 * createControls lays out the panel and ends with fillTexts, which copies the stored strings into
 * the labels. Each program-made showing plays the sound, disables the five launcher windows and
 * focuses OK, and every close enables them again.
 */
#include "launcher/extras/ui/aboutbox.h"

#include "launcher/common/programfolder.h"
#include "launcher/common/programstate.h"
#include "launcher/extras/ui/launchericon.h"
#include "launcher/extras/core/memoryfigures.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/ownedwindow.h"
#include "platform/core/pixmaps.h"
#include "platform/ui/playwav.h"
#include "platform/core/screen.h"
#include "platform/ui/topmost.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The outer panel and the window share this size, and the window is fixed to it.
const QSize kBoxSize(345, 281);

// Places a label at left, top in its parent and sizes it to its text at once.
QLabel *makeLabel(QWidget *parent, int left, int top, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Sets a label's text after creation and lets it grow to fit.
void fill(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// The OK button's icon is a green antialiased tick on a 16 x 16 blank pixmap, running from left
// middle down to the bottom and up to top right.
QIcon checkMark()
{
    QPixmap mark = blankPixmap(16, 16);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 4)}));
    return QIcon(mark);
}

// The control box, main screen, planner, screen blanker and gadget editor.
void enableWindows(bool on)
{
    const WindowSet &w = windowSet();
    // A window that does not exist yet gives a null widget and is skipped.
    for (QWidget *window : {w.Form1.widget(), w.MainForm.widget(), w.MainFormer.widget(),
                            w.Form3.widget(), w.Form2.widget()})
        if (window)
            window->setEnabled(on);
}
}  // namespace

TForm4::TForm4(QWidget *parent)
    : TDeferredForm(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      PlayWav1(new TPlayWav(this)),
      TopMost1(new TTopMost(this))
{
    setFont(msSansSerif(8, false));
    setWindowModality(Qt::WindowModal);  // over the control box it is opened from
    setFixedSize(kBoxSize);
    setAccessibleName(tr("About Quorvel Start"));
    closeOnEscape(this);
    guarded([this] { FormCreate(); }, this);
}

void TForm4::createControls()
{
    Panel4 = new QFrame(this);
    Panel4->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Panel4 covers the whole window, so its plain box frame serves as the window's border and
    // every control is its child.
    Panel4->setGeometry(QRect(QPoint(0, 0), kBoxSize));
    Image2 = new QLabel(Panel4);
    Image2->setGeometry(40, 38, 32, 32);
    Image2->setPixmap(launcherIcon());
    Label12 = makeLabel(Panel4, 88, 32, QStringLiteral("Quorvel Start"));
    Label13 = makeLabel(Panel4, 88, 48, QStringLiteral("Windows 95"));
    Label14 = makeLabel(Panel4, 88, 64);
    Label16 = makeLabel(Panel4, 88, 162);
    Label17 = makeLabel(Panel4, 88, 180);
    Panel5 = new QFrame(Panel4);
    Panel5->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Panel5->setGeometry(88, 199, 233, 2);
    Label20 = makeLabel(Panel4, 88, 208, tr("Physical Memory Available"));
    Label18 = makeLabel(Panel4, 256, 208);
    Label21 = makeLabel(Panel4, 88, 225, tr("Memory In Use"));
    Label19 = makeLabel(Panel4, 256, 225);
    BitBtn3 = new QPushButton(checkMark(), tr("OK"), Panel4);
    BitBtn3->setGeometry(264, 248, 75, 25);
    BitBtn3->setAutoDefault(true);  // Enter presses it, as the window's only button
    connect(BitBtn3, &QPushButton::clicked, this, guard(this, [this] { BitBtn3Click(); }));
    fillTexts();
}

void TForm4::FormCreate()
{
    // These are read only here, so later showings keep the figures from construction.
    owner_ = SysInfo321.RegisteredOwner();
    organization_ = SysInfo321.RegisteredOrganization();
    physicalMemory_ = formatPhysicalMemory(SysInfo321.TotalPhysicalMemory());
    memoryLoad_ = formatMemoryLoad(SysInfo321.MemoryLoad());
}

void TForm4::fillTexts()
{
    fill(Label14, tr("Free to use and to pass on, as it is."));
    fill(Label16, owner_);
    fill(Label17, organization_);
    fill(Label18, physicalMemory_);
    fill(Label19, memoryLoad_);
}

void TForm4::showEvent(QShowEvent *e)
{
    // Only showings the program asks for run FormShow; a restore by the window system does not
    // replay the sound.
    if (!e->spontaneous())
        guarded([this] { FormShow(); }, this);
    QWidget::showEvent(e);
}

void TForm4::closeEvent(QCloseEvent *e)
{
    guarded([this] { FormClose(); }, this);
    // The close always goes ahead; FormClose only re-enables the windows.
    e->accept();
}

void TForm4::FormShow()
{
    // It is centred on the first showing only, and later showings keep that place.
    if (!centred_) {
        move(screeninfo::centred(size()));
        centred_ = true;
    }
    PlayWav1->Play(programfolder::config(QStringLiteral("\\Configs\\Magic.wav")));
    setWindowOwner(this, windowSet().Form1.widget());
    enableWindows(false);
    TopMost1->setOnTop(true);
    raise();
    activateWindow();
    BitBtn3->setFocus();
}

void TForm4::FormClose()
{
    enableWindows(true);
}

void TForm4::BitBtn3Click()
{
    // close() passes through closeEvent, which enables the other windows again.
    close();
}
