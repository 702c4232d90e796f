#include "launcher/alarm/ui/updown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

TUpDown::TUpDown(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    up_ = makeArrow(Qt::UpArrow, +1);
    down_ = makeArrow(Qt::DownArrow, -1);
}

QToolButton *TUpDown::makeArrow(Qt::ArrowType type, int delta)
{
    auto *arrow = new QToolButton(this);
    arrow->setArrowType(type);
    arrow->setAutoRepeat(true);  // held down, it keeps stepping
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QToolButton::clicked, this, [this, delta] { step(delta); });
    return arrow;
}

void TUpDown::setHint(const QString &hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
    up_->setAccessibleName(hint + QLatin1Char(' ') + tr("Up"));
    down_->setAccessibleName(hint + QLatin1Char(' ') + tr("Down"));
}

QAbstractButton *TUpDown::upArrow() const
{
    return up_;
}

QAbstractButton *TUpDown::downArrow() const
{
    return down_;
}

void TUpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    setPosition(position_);
}

void TUpDown::setPosition(int position)
{
    position_ = qBound(min_, position, max_);
    if (associate_)
        associate_->setText(QString::number(position_));
}

void TUpDown::setAssociate(QLineEdit *edit)
{
    associate_ = edit;
    setPosition(position_);
}

void TUpDown::step(int delta)
{
    setPosition(position_ + delta);
    Q_EMIT clicked();
}

void TUpDown::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void TUpDown::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up)
        step(+1);
    else if (e->key() == Qt::Key_Down)
        step(-1);
    else
        QWidget::keyPressEvent(e);
}
