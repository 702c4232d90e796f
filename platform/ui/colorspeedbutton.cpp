/*
 * Paints a flat button by hand: the face fill, a bevel made from the face colour while hovered or
 * pressed, an optional outline, then the glyph and the caption placed by the chosen layout. Hover
 * is tracked through the enter, leave and hide events. The caption's size is cached by text and
 * font, which both painting and sizeHint use. TColorBitBtn differs only in taking focus.
 */
#include "platform/ui/colorspeedbutton.h"

#include "platform/ui/keyboard.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
QColor mix(const QColor &a, const QColor &b, double share)
{
    // Blends each RGB channel linearly: a share of 0 gives a, 1 gives b, and mixing white into
    // grey 128 at 0.5 gives about 191.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                            a.greenF() + (b.greenF() - a.greenF()) * share,
                            a.blueF() + (b.blueF() - a.blueF()) * share);
}

// The light and dark edges of a raised or sunken face. A black or nearly black face
// has no darker shade, so both of its edges are greys lighter than the face.
QColor edgeColour(const QColor &face, bool light)
{
    // A black face (lightness 0) gets a half-grey light edge and a quarter-grey dark edge, both
    // lighter than the face. From lightness 64 up, the dark edge is the face moved 40% toward
    // black.
    if (light)
        return mix(face, Qt::white, 0.5);
    return face.lightness() < 64 ? mix(face, Qt::white, 0.25) : mix(face, Qt::black, 0.4);
}
}  // namespace

TColorSpeedButton::TColorSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    // A speed button never takes focus; TColorBitBtn changes this.
    setFocusPolicy(Qt::NoFocus);
    // The face colour is copied from the palette once, so later palette changes do not reach it.
    face_ = palette().color(QPalette::Button);
    setAttribute(Qt::WA_Hover);
}

void TColorSpeedButton::setFaceColor(const QColor &c)
{
    face_ = c;
    update();
}

QColor TColorSpeedButton::fontColor() const
{
    return fontColor_.isValid() ? fontColor_ : palette().color(QPalette::ButtonText);
}

void TColorSpeedButton::setFontColor(const QColor &c)
{
    fontColor_ = c;
    update();
}

void TColorSpeedButton::setGlyph(const QPixmap &p)
{
    glyph_ = p;
    update();
}

void TColorSpeedButton::setDisabledGlyph(const QPixmap &p)
{
    disabledGlyph_ = p;
    update();
}

void TColorSpeedButton::setHint(const QString &hint)
{
    setToolTip(hint);
    setAccessibleDescription(hint);
    // Only a button that has no caption when this is called takes the hint as its accessible name.
    if (text().isEmpty())
        setAccessibleName(hint);
}

void TColorSpeedButton::setLayout(Layout l)
{
    layout_ = l;
    update();
}

QSize TColorSpeedButton::captionSize() const
{
    const QString caption = text();
    // The initial (-1,-1) size is invalid, so the first call always measures.
    if (!captionSize_.isValid() || caption != sizedCaption_ || font() != sizedFont_) {
        sizedCaption_ = caption;
        sizedFont_ = font();
        captionSize_ = fontMetrics().size(Qt::TextShowMnemonic, caption);
    }
    return captionSize_;
}

QSize TColorSpeedButton::sizeHint() const
{
    const QSize text = captionSize();
    // The caption and glyph are sized side by side, with 12 pixels of padding across and 8 down.
    return QSize(text.width() + glyph_.width() + 12, qMax(text.height(), glyph_.height()) + 8);
}

void TColorSpeedButton::enterEvent(QEnterEvent *e)
{
    hover_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TColorSpeedButton::leaveEvent(QEvent *e)
{
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

// A button hidden under the mouse (its window closed by its own click) gets no leave;
// it is flat again when it is next shown, until the mouse enters it.
void TColorSpeedButton::hideEvent(QHideEvent *e)
{
    hover_ = false;
    QAbstractButton::hideEvent(e);
}

void TColorSpeedButton::setOutlined(bool on)
{
    outlined_ = on;
    update();
}

void TColorSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, face_);

    // A flat button: a raised edge while hovered, a sunken one while pressed.
    const bool down = isDown() || isChecked();
    if (down || raisedEdge()) {
        const QColor light = edgeColour(face_, true), dark = edgeColour(face_, false);
        // Pressed draws dark top and left edges and light bottom and right edges, the reverse of
        // the hovered bevel.
        p.setPen(down ? dark : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? light : dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    // The outline is drawn only while no bevel is drawn.
    if (outlined_ && !down && !raisedEdge()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The content moves one pixel down and right while pressed; the edges are already drawn, so
    // they stay put.
    if (down)
        r.translate(1, 1);

    const QPixmap &pic = (!isEnabled() && !disabledGlyph_.isNull()) ? disabledGlyph_ : glyph_;
    const QString caption = text();
    // Four pixels separate the glyph and the caption only when both are present.
    const int spacing = (!pic.isNull() && !caption.isEmpty()) ? 4 : 0;
    // The logical size is used, so a high-density glyph is laid out at its intended size.
    const QSize picSize = pic.isNull() ? QSize(0, 0) : pic.deviceIndependentSize().toSize();
    const QSize textSize = captionSize();

    QRect picRect, textRect;
    if (layout_ == Layout::GlyphBottom) {
        const int total = picSize.height() + spacing + textSize.height();
        // The caption sits at the top of the centred block, while the glyph is pinned one pixel
        // above the bottom edge.
        const int top = r.top() + (r.height() - total) / 2;
        textRect = QRect(r.left(), top, r.width(), textSize.height());
        picRect = QRect(r.left() + (r.width() - picSize.width()) / 2,
                        r.bottom() - picSize.height() - 1, picSize.width(), picSize.height());
    } else {
        const int total = picSize.width() + spacing + textSize.width();
        // Content wider than the button starts at its left edge: a total of 80 in a width of 60
        // gives r.left(), and the right side is clipped.
        int left = r.left() + qMax(0, (r.width() - total) / 2);
        const int picTop = r.top() + (r.height() - picSize.height()) / 2;
        if (layout_ == Layout::GlyphLeft) {
            picRect = QRect(left, picTop, picSize.width(), picSize.height());
            textRect = QRect(left + picSize.width() + spacing, r.top(), textSize.width(),
                             r.height());
        } else {
            textRect = QRect(left, r.top(), textSize.width(), r.height());
            picRect = QRect(left + textSize.width() + spacing, picTop, picSize.width(),
                            picSize.height());
        }
    }
    // Clipping keeps the pressed shift and any overflowing content inside the button.
    p.setClipRect(rect());
    if (!pic.isNull())
        p.drawPixmap(picRect, pic);
    if (!caption.isEmpty()) {
        p.setPen(isEnabled() ? fontColor() : palette().color(QPalette::Disabled, QPalette::Text));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
    if (showsFocusFrame(this))
        drawFocusFrame(p, rect().adjusted(2, 2, -2, -2), face_);
}

void TColorSpeedButton::keyPressEvent(QKeyEvent *e)
{
    // Space is the button's own; Return and Enter press a focused button too.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

TColorBitBtn::TColorBitBtn(QWidget *parent) : TColorSpeedButton(parent)
{
    // Strong focus lets Tab and clicks give the button focus, which makes its Return and Enter
    // handling reachable.
    setFocusPolicy(Qt::StrongFocus);
}
