/*
 * Two tool buttons call step, which clamps the position into the range, writes it into the
 * associated edit and emits clicked; the Up and Down keys step the same way. A factory, installed
 * by the first constructor, gives Qt's accessibility a spin-box interface that reads the position
 * and sets it through step, so a change made by a screen reader also updates the edit and raises
 * clicked.
 */
#include "launcher/alarm/ui/updown.h"

#include "platform/ui/keyboard.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {
// The arrows as a screen reader knows them: a spin box, named by the hint, that tells its
// position and takes a new one.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(TUpDown *w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // The value text is the position in decimal, the same string the associated edit shows.
        if (t == QAccessible::Value)
            return QString::number(upDown()->position());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return upDown()->position(); }
    void setCurrentValue(const QVariant &value) override
    {
        // A new value becomes the step that reaches it: position 3 and value 10 give step(7); step
        // clamps, so 30 with range 0..24 ends at 24.
        upDown()->step(value.toInt() - upDown()->position());
    }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TUpDown *upDown() const { return static_cast<TUpDown *>(widget()); }
};

QAccessibleInterface *upDownAccessible(const QString &className, QObject *object)
{
    // Only objects whose class name is TUpDown get this interface; null leaves every other class
    // to Qt's own factories.
    if (className == QLatin1String("TUpDown") && object && object->isWidgetType())
        return new UpDownAccessible(static_cast<TUpDown *>(object));
    return nullptr;
}
}  // namespace

TUpDown::TUpDown(QWidget *parent) : QWidget(parent)
{
    // A function-local static runs the installation once per process, however many arrows are
    // made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(upDownAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::TabFocus);
    up_ = makeArrow(Qt::UpArrow, +1);
    down_ = makeArrow(Qt::DownArrow, -1);
}

QToolButton *TUpDown::makeArrow(Qt::ArrowType type, int delta)
{
    auto *arrow = new QToolButton(this);
    arrow->setArrowType(type);
    arrow->setAutoRepeat(true);  // held down, it keeps stepping
    // Focus stays on the TUpDown itself, where keyPressEvent handles the Up and Down keys.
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
    // The current position is clamped into the new range, so 30 becomes 24 when the range is set
    // to 0..24.
    setPosition(position_);
}

// Writes the edit even when the position is unchanged but emits nothing; only step raises clicked.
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
    const int before = position_;
    setPosition(position_ + delta);
    // Accessibility hears only of real changes; clicked is emitted even at the end of the range,
    // where the position stayed.
    if (position_ != before) {
        QAccessibleValueChangeEvent changed(this, position_);
        QAccessible::updateAccessibility(&changed);
    }
    Q_EMIT clicked();
}

void TUpDown::resizeEvent(QResizeEvent *)
{
    // A pixel all round is left bare for the focus frame.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // With an odd height the lower arrow takes the extra pixel: a height of 21 leaves 19 inside, 9
    // for up and 10 for down.
    const int half = inside.height() / 2;
    up_->setGeometry(inside.x(), inside.y(), inside.width(), half);
    down_->setGeometry(inside.x(), inside.y() + half, inside.width(), inside.height() - half);
}

void TUpDown::paintEvent(QPaintEvent *)
{
    // Only the frame is painted here; the arrows draw themselves as child widgets.
    if (showsFocusFrame(this)) {
        QPainter p(this);
        drawFocusFrame(p, rect(), palette().color(QPalette::Window));
    }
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
