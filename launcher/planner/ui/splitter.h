#pragma once
// A bar between two side-by-side views. Dragged with the left button it follows the
// mouse: the left view widens by the distance moved and the right one starts that much
// further and narrows by it. It shows the highlight colour while dragged.
#include <QWidget>

class TSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TSplitter(QWidget *parent = nullptr);
    void setViews(QWidget *left, QWidget *right);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void setFace(QPalette::ColorRole role);

    QWidget *left_ = nullptr;
    QWidget *right_ = nullptr;
    bool dragging_ = false;
    int pressX_ = 0;
};
