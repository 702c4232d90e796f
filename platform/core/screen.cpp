/*
 * Tells where the screens lie and where a window should go. The primary size comes through the
 * seam so tests can replace it, while areas() asks Qt directly for the other screens.
 */
#include "platform/core/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize primaryScreenSize()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {};
}
// The place nearest to the window's where it lies on the screen as far as it fits.
QPoint clampedInto(const QRect &window, const QRect &screen)
{
    // right() is left + width − 1, so right() + 1 − width is the last x where the window fits.
    // Screen 0..1919 with a window 800 wide at x 1500 gives min(1500, 1120) = 1120. The outer qMax
    // pins a wider window's left edge to the screen.
    const int x = qMax(screen.left(), qMin(window.x(), screen.right() + 1 - window.width()));
    const int y = qMax(screen.top(), qMin(window.y(), screen.bottom() + 1 - window.height()));
    return {x, y};
}
}  // namespace

namespace screeninfo {

QSize size()
{
    return seam().get()();
}

QPoint centred(QSize outer)
{
    const QSize screen = size();
    return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

QList<QRect> areas()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    // The primary area takes its origin from Qt but its size from size(); with no primary screen
    // it starts at (0,0).
    QList<QRect> all{QRect(primary ? primary->geometry().topLeft() : QPoint(), size())};
    for (QScreen *s : QGuiApplication::screens()) {
        if (s != primary)
            all << s->geometry();
    }
    return all;
}

QPoint nearestPlace(const QRect &window, const QList<QRect> &screens)
{
    QPoint best = window.topLeft();
    qint64 bestDistance = -1;
    for (const QRect &screen : screens) {
        // An empty screen is skipped; when every screen is empty, the window keeps its own corner.
        if (screen.isEmpty())
            continue;
        const QPoint p = clampedInto(window, screen);
        const QPoint d = p - window.topLeft();
        // The squared distance is taken in 64 bits so it cannot overflow. A tie keeps the earlier
        // screen, so the primary wins.
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (bestDistance < 0 || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

Seam<Source> &seam()
{
    static Seam<Source> source(primaryScreenSize);
    return source;
}

}  // namespace screeninfo
