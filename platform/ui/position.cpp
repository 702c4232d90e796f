#include "platform/ui/position.h"

#include "platform/core/intconv.h"
#include "platform/core/savefile.h"
#include "platform/core/screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {
// The values of section [Values]; a damaged file simply yields fewer of them.
QHash<QString, int> readValues(const QString &path)
{
    QHash<QString, int> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    bool inSection = false;
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(QLatin1String("[Values]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inSection || eq <= 0)
            continue;
        if (const auto v = tryStrToInt(line.mid(eq + 1).trimmed()))
            values.insert(line.left(eq).trimmed().toLower(), *v);
    }
    return values;
}
}  // namespace

void TPosition::restore(QWidget *window, const QSize &screen) const
{
    restore(window, screen, {QRect(QPoint(), screen)});
}

void TPosition::restore(QWidget *window, const QSize &screen, const QList<QRect> &screens) const
{
    const QHash<QString, int> v = readValues(path_);
    const QSize frame = window->frameGeometry().size();
    const QSize extra = frame - window->size();
    const int w = v.value(QStringLiteral("width"), frame.width());
    const int h = v.value(QStringLiteral("height"), frame.height());
    window->resize(qMax(1, w - extra.width()), qMax(1, h - extra.height()));
    const int left = v.value(QStringLiteral("left"), (screen.width() - w) / 2);
    const int top = v.value(QStringLiteral("top"), (screen.height() - h) / 2);
    // A place stored on a screen that is gone now would leave the window out of reach.
    window->move(screeninfo::nearestPlace(QRect(left, top, w, h), screens));
}

void TPosition::save(const QWidget *window) const
{
    const QRect r = window->frameGeometry();
    const QByteArray text = QStringLiteral(
                                "[Values]\r\nWidth=%1\r\nHeight=%2\r\nLeft=%3\r\nTop=%4\r\n")
                                .arg(r.width())
                                .arg(r.height())
                                .arg(r.x())
                                .arg(r.y())
                                .toLatin1();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Where the user's windows stand is the user's business alone.
    saveFileWhole(path_, text, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
