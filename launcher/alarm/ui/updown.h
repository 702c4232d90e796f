#pragma once
// Up-down arrows bound to an edit: each click moves the position one step within the
// range, without wrapping, writes it into the edit as decimal text and raises clicked().
// To assistive technology the pair is one spin box with its hint as name and the
// position as value; a keyboard user sees a focus frame around it.
#include <QWidget>

class QLineEdit;
class QToolButton;
class QAbstractButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    void setRange(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int position() const { return position_; }
    void setPosition(int position);
    void setAssociate(QLineEdit *edit);
    // The hint: the tooltip, and with "Up" or "Down" the names of the two arrows.
    void setHint(const QString &hint);

    QAbstractButton *upArrow() const;
    QAbstractButton *downArrow() const;

    // One step up or down, as a click on that arrow.
    void step(int delta);

Q_SIGNALS:
    // After every click on an arrow, also one at the end of the range.
    void clicked();

protected:
    void resizeEvent(QResizeEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QToolButton *makeArrow(Qt::ArrowType type, int delta);

    QToolButton *up_;
    QToolButton *down_;
    QLineEdit *associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
