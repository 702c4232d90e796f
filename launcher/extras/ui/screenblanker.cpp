#include "launcher/extras/ui/screenblanker.h"

#include "platform/ui/background.h"
#include "platform/ui/guard.h"
#include "platform/core/screen.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

TForm3::TForm3(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    guarded([this] { FormCreate(); }, this);
}

void TForm3::FormCreate()
{
    setCursor(Qt::BlankCursor);
    setGeometry(QRect(QPoint(0, 0), screeninfo::size()));
    fillBackground(this, Qt::black);
    setMouseTracking(true);  // moves without a button held count as well
    setFocusPolicy(Qt::StrongFocus);
}

void TForm3::showEvent(QShowEvent *e)
{
    if (!e->spontaneous())
        guarded([this] { FormShow(); }, this);
    QWidget::showEvent(e);
}

void TForm3::FormShow()
{
    recorded_ = kNotRecorded;
    heldModifier_ = 0;
    raise();
    activateWindow();  // so that a key reaches it
}

// The pointer entering the window as it comes up under it is the window system's first
// report of where the pointer stands, though the pointer did not move.
void TForm3::enterEvent(QEnterEvent *e)
{
    if (isEnabled())  // unlike moves, entering reaches a disabled window too
        guarded([this, e] { FormMouseMove(e->position().toPoint()); }, this);
}

void TForm3::mouseMoveEvent(QMouseEvent *e)
{
    guarded([this, e] { FormMouseMove(e->position().toPoint()); }, this);
}

void TForm3::FormMouseMove(QPoint position)
{
    if (recorded_ == kNotRecorded)
        recorded_ = position;
    else if (position != recorded_)
        close();
}

void TForm3::mousePressEvent(QMouseEvent *)
{
    guarded([this] { FormMouseDown(); }, this);
}

void TForm3::FormMouseDown()
{
    close();
}

namespace {
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}
}  // namespace

void TForm3::keyPressEvent(QKeyEvent *e)
{
    if (isModifier(e->key())) {
        heldModifier_ = e->key();
        return;
    }
    heldModifier_ = 0;
    guarded([this] { FormKeyDown(); }, this);
}

void TForm3::keyReleaseEvent(QKeyEvent *e)
{
    if (e->isAutoRepeat() || e->key() != std::exchange(heldModifier_, 0))
        return;
    guarded([this] { FormKeyDown(); }, this);
}

void TForm3::FormKeyDown()
{
    close();
}
