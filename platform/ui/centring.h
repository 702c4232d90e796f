#pragma once
// Centres a window on the screen each time it is shown, its frame included. A hidden
// window has no frame, so the frame the window manager drew around it last is kept; on
// the first showing it is not known yet, and the window is centred again once it is.
#include <QMargins>
#include <QObject>

class QWidget;

class Centring : public QObject {
public:
    explicit Centring(QWidget *window);
    // Places the window; its show handler calls this on every showing.
    void centre();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void place();

    QWidget *window_;
    QMargins frame_;
    bool frameKnown_ = false;
};
