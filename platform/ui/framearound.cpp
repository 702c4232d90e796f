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
        QPainter p(this);
        p.setPen(Qt::black);
        for (const QRect &f : frames_)
            p.drawRect(f.adjusted(0, 0, -1, -1));  // the outline on the frame's outer pixels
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
