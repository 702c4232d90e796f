#include "platform/ui/framearound.h"

#include <QPainter>
#include <QWidget>

namespace {
class FrameLines : public QWidget {
public:
    FrameLines(QWidget *parent, const QList<QRect> &controls) : QWidget(parent)
    {
        QRect all;
        for (const QRect &c : controls) {
            const QRect frame = c.adjusted(-1, -1, 1, 1);
            frames_ << frame;
            all |= frame;
        }
        setGeometry(all);
        for (QRect &f : frames_)
            f.translate(-all.topLeft());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Four one-pixel fills per frame, on its outer pixels: a fill is a straight run
        // of pixels, where an outline drawn with a pen goes through the line drawer,
        // which costs many times more for the same pixels.
        QPainter p(this);
        for (const QRect &f : frames_) {
            p.fillRect(f.left(), f.top(), f.width(), 1, Qt::black);
            p.fillRect(f.left(), f.bottom(), f.width(), 1, Qt::black);
            p.fillRect(f.left(), f.top() + 1, 1, f.height() - 2, Qt::black);
            p.fillRect(f.right(), f.top() + 1, 1, f.height() - 2, Qt::black);
        }
    }

private:
    QList<QRect> frames_;
};
}  // namespace

void frameAround(QWidget *parent, const QRect &control)
{
    framesAround(parent, {control});
}

void framesAround(QWidget *parent, const QList<QRect> &controls)
{
    new FrameLines(parent, controls);
}
