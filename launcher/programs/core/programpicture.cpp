#include "launcher/programs/core/programpicture.h"

#include "platform/core/colornumber.h"
#include "platform/core/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>

namespace {
// A file name made of the icon's name, safe on every file system.
QString safeName(const QString &name)
{
    QString out;
    for (const QChar c : name.left(80))
        out += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
    return out;
}

QImage fromFile(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(programpicture::kSize, programpicture::kSize,
                                         Qt::KeepAspectRatio));
    return reader.read();
}

QImage fromTheme(const QStringList &names)
{
    for (const QString &name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        if (icon.isNull())
            continue;
        const QPixmap pixmap = icon.pixmap(QSize(programpicture::kSize, programpicture::kSize));
        if (!pixmap.isNull())
            return pixmap.toImage();
    }
    return {};
}
}  // namespace

namespace programpicture {

QString write(const DesktopProgram &program, const QString &folder, int backColour)
{
    const QString key = program.iconFile.isEmpty() ? program.iconNames.value(0)
                                                   : QFileInfo(program.iconFile).fileName();
    if (key.isEmpty())
        return {};
    const QString path = folder + QLatin1Char('/') + safeName(key)
                         + QStringLiteral("-%1.bmp").arg(backColour, 6, 16, QLatin1Char('0'));
    if (QFileInfo::exists(path))
        return path;

    const QImage icon = program.iconFile.isEmpty() ? fromTheme(program.iconNames)
                                                   : fromFile(program.iconFile);
    if (icon.isNull())
        return {};
    // On the gadget's own face colour, which the button then sees through; a frame of
    // it all round, so that the bottom-left pixel the button takes for its background is
    // never the icon's own.
    QImage picture(kSize + 2, kSize + 2, QImage::Format_RGB32);
    picture.fill(colorFromNumber(backColour));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize size(kSize, kSize);
        const QImage scaled = icon.size() == size
                                  ? icon
                                  : icon.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(1 + (kSize - scaled.width()) / 2, 1 + (kSize - scaled.height()) / 2,
                          scaled);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP") || !QDir().mkpath(folder))
        return {};
    saveFileWhole(path, bytes);
    return path;
}

}  // namespace programpicture
