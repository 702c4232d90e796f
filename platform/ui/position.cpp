/*
 * Stores a window's outer size and place in section [Values] of an ini file and reads them back.
 * restore parses the file loosely, subtracts the frame to size the window, and moves the place
 * onto a screen. save formats the four keys and passes them to saveIniSection. That reads the
 * existing file whole, replaces or appends the section through withIniSection, and writes the
 * result owner-only.
 */
#include "platform/ui/position.h"

#include "platform/core/apperror.h"
#include "platform/core/intconv.h"
#include "platform/core/savefile.h"
#include "platform/core/screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The values of section [Values]; a damaged file simply yields fewer of them.
QHash<QString, int> readValues(const QString &path)
{
    QHash<QString, int> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    bool inSection = false;
    // Only the first 64 KiB is read; keys beyond it are ignored.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any header ends the previous section; lines before the first header belong to none.
            inSection = line.compare(QLatin1String("[Values]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 drops lines with no '=' and lines whose key is empty.
        if (!inSection || eq <= 0)
            continue;
        // Keys are lowercased, so "Width" matches "width". A non-integer value is skipped, and a
        // repeated key overwrites the earlier one.
        if (const auto v = tryStrToInt(line.mid(eq + 1).trimmed()))
            values.insert(line.left(eq).trimmed().toLower(), *v);
    }
    return values;
}
}  // namespace

void TPosition::restore(QWidget *window, const QSize &screen) const
{
    // The only allowed area is then the screen itself, from (0,0).
    restore(window, screen, {QRect(QPoint(), screen)});
}

void TPosition::restore(QWidget *window, const QSize &screen, const QList<QRect> &screens) const
{
    const QHash<QString, int> v = readValues(path_);
    const QSize frame = window->frameGeometry().size();
    // For example, an 802x632 frame around an 800x600 client gives 2x32.
    const QSize extra = frame - window->size();
    const int w = v.value(QStringLiteral("width"), frame.width());
    const int h = v.value(QStringLiteral("height"), frame.height());
    // The file holds outer sizes, so the client gets them less the frame, never below 1x1.
    window->resize(qMax(1, w - extra.width()), qMax(1, h - extra.height()));
    // Centred by default: a 1920-wide screen and an 800-wide window give left 560.
    const int left = v.value(QStringLiteral("left"), (screen.width() - w) / 2);
    const int top = v.value(QStringLiteral("top"), (screen.height() - h) / 2);
    // A place stored on a screen that is gone now would leave the window out of reach.
    window->move(screeninfo::nearestPlace(QRect(left, top, w, h), screens));
}

QByteArray withIniSection(const QByteArray &file, const QByteArray &name, const QByteArray &lines)
{
    const QByteArray header = '[' + name + ']';
    QByteArray out;
    bool inSection = false;
    bool placed = false;
    QList<QByteArray> all = file.split('\n');
    // Dropping the empty piece after a final newline keeps each save from adding a blank line.
    if (!all.isEmpty() && all.constLast().isEmpty())
        all.removeLast();
    for (const QByteArray &line : all) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            // A later section with the same name also matches; placed keeps it from getting the
            // lines twice, so its lines are dropped.
            inSection = trimmed.compare(header, Qt::CaseInsensitive) == 0;
            if (inSection && !placed) {
                out += header + "\r\n" + lines;
                placed = true;
            }
        }
        if (!inSection)
            out += line + '\n';
    }
    if (!placed)
        out += header + "\r\n" + lines;
    return out;
}

namespace {
// The whole file, or nothing where there is none; AppError where it is there but cannot
// be read, since writing it anew would then lose what it holds.
QByteArray readExisting(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        throw AppError::cannotCreate(path);
    }
    QByteArray bytes;
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than taken as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, n);
    }
    // A failing close also counts as a failed read.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        throw AppError::cannotCreate(path);
    return bytes;
}
}  // namespace

void saveIniSection(const QString &path, const QByteArray &name, const QByteArray &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Where the user's windows stand is the user's business alone.
    saveFileWhole(path, withIniSection(readExisting(path), name, lines),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TPosition::save(const QWidget *window) const
{
    // The frame geometry is saved, because restore subtracts the frame before resizing.
    const QRect r = window->frameGeometry();
    // Each line ends in CR LF, as withIniSection expects of its lines.
    saveIniSection(path_, "Values",
                   QStringLiteral("Width=%1\r\nHeight=%2\r\nLeft=%3\r\nTop=%4\r\n")
                       .arg(r.width())
                       .arg(r.height())
                       .arg(r.x())
                       .arg(r.y())
                       .toLatin1());
}
