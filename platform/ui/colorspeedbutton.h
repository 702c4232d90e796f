#pragma once
// A flat push button with a face colour, a caption font and colour, and an optional
// picture left or right of the caption (or below it). The gadgets and most buttons.
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class TColorSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Layout { GlyphLeft, GlyphRight, GlyphBottom };

    explicit TColorSpeedButton(QWidget *parent = nullptr);

    QColor faceColor() const { return face_; }
    void setFaceColor(const QColor &c);
    // The caption colour: the desktop's button text until one is set.
    QColor fontColor() const;
    void setFontColor(const QColor &c);

    QPixmap glyph() const { return glyph_; }
    void setGlyph(const QPixmap &p);
    void setDisabledGlyph(const QPixmap &p);  // shown while the button is disabled
    void clearGlyph() { setGlyph({}); }
    Layout layout() const { return layout_; }
    void setLayout(Layout l);

    // The hint: shown as the tooltip, and the name a screen reader gives a button
    // that has no caption.
    void setHint(const QString &hint);
    QString hint() const { return toolTip(); }

    // A button told by its face alone (a black one for the blanker) is outlined in the
    // desktop's button text colour, so that it stands out on any panel.
    void setOutlined(bool on);

    QSize sizeHint() const override;
    bool raisedEdge() const { return hover_ && isEnabled(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    // The caption's size in the caption's font, kept until either changes: laying the
    // text out costs as much again as drawing it.
    QSize captionSize() const;

    mutable QString sizedCaption_;
    mutable QFont sizedFont_;
    mutable QSize captionSize_{-1, -1};
    QColor face_;
    QColor fontColor_;
    QPixmap glyph_;
    QPixmap disabledGlyph_;
    Layout layout_ = Layout::GlyphLeft;
    bool hover_ = false;
    bool outlined_ = false;
};

// The same button in its bit-button form: it takes the focus and Enter like a push button.
class TColorBitBtn : public TColorSpeedButton {
    Q_OBJECT
public:
    explicit TColorBitBtn(QWidget *parent = nullptr);
};
