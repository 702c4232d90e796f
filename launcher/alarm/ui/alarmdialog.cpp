/*
 * Builds the alarm dialog over the control box: the constructor sets only the window, and
 * createControls makes the controls, orders tab focus and connects the guarded handlers. Showing
 * centres the dialog, makes the box its owner and disables it; every close enables it again. The
 * arrows pass the hour and minute to the timer at once, so they stay changed even after Cancel.
 */
#include "launcher/alarm/ui/alarmdialog.h"

#include "launcher/alarm/core/quorvelalarm.h"
#include "launcher/alarm/ui/updown.h"
#include "launcher/common/programstate.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/core/intconv.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/ownedwindow.h"
#include "platform/core/screen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Caps Edit1, and with it the message OK stores, at 100 characters.
constexpr int kMaxMessageLength = 100;

// Both buttons sit in one column at x 240, 62 by 25; only the top differs, 38 for OK and 62 for
// Cancel.
QPushButton *makeButton(QWidget *parent, const QString &caption, const QString &hint, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setGeometry(240, top, 62, 25);
    return button;
}

// A read-only number field with its arrows to the right of it.
QLineEdit *makeNumberEdit(QWidget *parent, const QRect &place)
{
    // Read-only, so the value changes only through the arrows, which write it as text; "0" matches
    // the arrows' starting position.
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setReadOnly(true);
    edit->setGeometry(place);
    return edit;
}

TUpDown *makeArrows(QWidget *parent, QLineEdit *edit, int max, const QString &hint)
{
    auto *arrows = new TUpDown(parent);
    // One pixel right of the edit, same top, 15 by 21; setAssociate then writes the current
    // position, clamped to 0..max, into the edit.
    arrows->setGeometry(edit->geometry().right() + 1, edit->y(), 15, 21);
    arrows->setRange(0, max);
    arrows->setAssociate(edit);
    arrows->setHint(hint);
    return arrows;
}

QLabel *makeLabel(QWidget *parent, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void enableControlBox(bool on)
{
    // Nothing changes when the control box has no window.
    if (QWidget *box = windowSet().Form1.widget())
        box->setEnabled(on);
}
}  // namespace

TAlarm1::TAlarm1(TQuorvelAlarm *alarm, QWidget *parent)
    : TDeferredForm(parent,
                    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                        | Qt::WindowCloseButtonHint),
      alarm_(alarm)
{
    setWindowTitle(tr("Quorvel Start Alarm."));
    setWindowModality(Qt::WindowModal);  // over the control box, which it disables
    setFont(msSansSerif(8, false));
    setFixedSize(311, 97);
    closeOnEscape(this);
}

void TAlarm1::createControls()
{
    Button1 = makeButton(this, tr("OK"), tr("Click to Set Alarm."), 38);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(64, 8, 233, 21);
    Edit1->setMaxLength(kMaxMessageLength);
    Edit1->setToolTip(tr("Enter Message."));
    Button2 = makeButton(this, tr("Cancel"), tr("Cancel Alarm."), 62);
    Edit2 = makeNumberEdit(this, QRect(87, 66, 34, 21));
    UpDown1 = makeArrows(this, Edit2, 24, tr("Set Hour."));
    Edit3 = makeNumberEdit(this, QRect(160, 64, 33, 21));
    UpDown2 = makeArrows(this, Edit3, 59, tr("Set Minute's."));
    Label1 = makeLabel(this, tr("Message:-"), 8, 12);
    Label2 = makeLabel(this, tr("24 Hour"), 91, 40);
    Label5 = makeLabel(this, tr("59 Mins"), 165, 40);
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label5->setBuddy(Edit3);

    QWidget::setTabOrder(Button1, Edit1);
    QWidget::setTabOrder(Edit1, Button2);
    QWidget::setTabOrder(Button2, UpDown1);
    QWidget::setTabOrder(UpDown1, Edit2);
    QWidget::setTabOrder(Edit2, Edit3);
    QWidget::setTabOrder(Edit3, UpDown2);
    connectHandlers();
}

void TAlarm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, guard(this, [this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guard(this, [this] { Button2Click(); }));
    connect(UpDown1, &TUpDown::clicked, this, guard(this, [this] { UpDown1Click(); }));
    connect(UpDown2, &TUpDown::clicked, this, guard(this, [this] { UpDown2Click(); }));
}

void TAlarm1::showEvent(QShowEvent *e)
{
    // Only a show the program asks for runs FormShow; a spontaneous one from the window system
    // does not re-centre the dialog or disable the box again.
    if (!e->spontaneous())
        guarded([this] { FormShow(); }, this);
    QWidget::showEvent(e);
}

void TAlarm1::closeEvent(QCloseEvent *e)
{
    guarded([this] { FormClose(); }, this);
    e->accept();
}

void TAlarm1::FormShow()
{
    move(screeninfo::centred(size()));
    // It belongs to the box, so the top-most box never covers it.
    setWindowOwner(this, windowSet().Form1.widget());
    enableControlBox(false);
}

void TAlarm1::FormClose()
{
    enableControlBox(true);
}

void TAlarm1::Button1Click()
{
    // OK with untouched arrows keeps whatever hour and minute the timer already holds.
    alarm_->setActive(true);
    alarmMessage() = Edit1->text();
    close();
}

void TAlarm1::Button2Click()
{
    // Cancel disarms but leaves the hour, minute and stored message as they were.
    alarm_->setActive(false);
    close();
}

void TAlarm1::UpDown1Click()
{
    // The edit holds what the arrows wrote, 0 to 24; setSetHour ignores anything outside that.
    alarm_->setSetHour(strToInt(Edit2->text()));
}

void TAlarm1::UpDown2Click()
{
    // The second is never set here, so the alarm matches at the timer's sec_ of that minute, 0
    // unless set elsewhere.
    alarm_->setSetMin(strToInt(Edit3->text()));
}
