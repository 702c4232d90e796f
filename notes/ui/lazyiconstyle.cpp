#include "notes/ui/lazyiconstyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

namespace {
// Stands for the style's icon and asks the style for it on first use.
class StyleIconEngine : public QIconEngine {
public:
    StyleIconEngine(QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : style_(style), widget_(const_cast<QWidget *>(widget)), which_(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Asked when the icon is set on a button: answered without reading it.
    bool isNull() override { return style_.isNull(); }
    QString key() const override { return QStringLiteral("LazyIconStyle"); }
    QIconEngine *clone() const override { return new StyleIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!read_ && style_) {
            icon_ = style_->standardIcon(which_, nullptr, widget_);
            read_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;  // gone with the style when the program changes it
    QPointer<QWidget> widget_;  // only handed back to the style, never changed
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};
}  // namespace

LazyIconStyle::LazyIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (option
        || (which != SP_ToolBarHorizontalExtensionButton
            && which != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new StyleIconEngine(baseStyle(), which, widget));
}
