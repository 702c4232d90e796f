#pragma once
// The screen blanker: a black window over the whole screen, as large as the screen was
// at start-up, above every other window and without a pointer. The first pointer
// report after each showing is recorded; a move elsewhere, a button or a key closes it.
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

private:
    void FormCreate();
    void FormShow();
    void FormMouseMove(QPoint position);
    void FormMouseDown();
    void FormKeyDown();

    static constexpr QPoint kNotRecorded{-1, -1};
    QPoint recorded_ = kNotRecorded;
};
