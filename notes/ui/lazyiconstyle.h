#pragma once
// The desktop's style, with one difference unseen: the icon of a menu or tool bar's
// extension button (the items that do not fit) is taken from the style only when it is
// first drawn or measured. Every menu bar asks for it when made, and reading it from its
// files loads every image format plugin, a cost the start pays for a button that shows
// only in a narrow window.
#include <QProxyStyle>

class LazyIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the desktop's own style (or the one the user asked for), or over `base`.
    explicit LazyIconStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
