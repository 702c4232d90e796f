#pragma once
// The screen blanker: a black window over the whole screen, as large as the screen was
// at start-up, above every other window and without a pointer. The first pointer
// report after each showing is recorded; a move elsewhere, a button or a key closes it.
// A modifier key closes it when it is let go alone: held, it may begin a window
// manager's shortcut (Alt+F4), which must reach the blanker and not, once the blanker
// is gone, the control box beneath it.
#include <QPoint>
#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    void FormCreate();
    void FormShow();
    void FormMouseMove(QPoint position);
    void FormMouseDown();
    void FormKeyDown();

    static constexpr QPoint kNotRecorded{-1, -1};
    QPoint recorded_ = kNotRecorded;
    int heldModifier_ = 0;  // a modifier pressed with no other key yet
};
