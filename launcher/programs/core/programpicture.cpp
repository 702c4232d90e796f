/*
 * Turns a program's icon into a BMP picture for its gadget: pictureFor takes a key from the icon
 * file's name or the first theme name, builds a path from it and the face colour, and draws only
 * when neither this object nor the folder already has that path. icon() reads each icon once per
 * Pictures, keeping null results too, so a failed lookup is not repeated. Drawn pictures wait as
 * bytes in newFiles_ until takeNewFiles hands them over; write() does the same for one program and
 * saves at once.
 */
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
    // Only ASCII letters and digits are kept, every other character becomes '_', and at most 80
    // characters are used; e.g. "org.example.Foo" gives "org_example_Foo".
    QString out;
    for (const QChar c : name.left(80))
        out += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
    return out;
}

QImage fromFile(const QString &path)
{
    // When the file reports its size, the reader decodes straight to at most kSize a side, keeping
    // the aspect; e.g. 256x128 is read as 24x12.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(programpicture::kSize, programpicture::kSize,
                                         Qt::KeepAspectRatio));
    return reader.read();
}

QImage fromTheme(const QStringList &names)
{
    // The first name the theme has a non-null pixmap for wins; later names are fallbacks, and a
    // null image comes back when none matches.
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

Pictures::Pictures(QString folder) : folder_(std::move(folder)) {}

QImage Pictures::icon(const DesktopProgram &program, const QString &key)
{
    // Null images are cached as well, so a missing icon is looked up once per Pictures.
    const auto known = icons_.constFind(key);
    if (known != icons_.constEnd())
        return *known;
    const QImage image = program.iconFile.isEmpty() ? fromTheme(program.iconNames)
                                                    : fromFile(program.iconFile);
    icons_.insert(key, image);
    return image;
}

QString Pictures::pictureFor(const DesktopProgram &program, int backColour)
{
    // A program with neither an icon file nor a theme name gets no picture.
    const QString key = program.iconFile.isEmpty() ? program.iconNames.value(0)
                                                   : QFileInfo(program.iconFile).fileName();
    if (key.isEmpty())
        return {};
    // The colour is padded to six lowercase hex digits; e.g. face colour 65280 gives
    // "<name>-00ff00.bmp".
    const QString path = folder_ + QLatin1Char('/') + safeName(key)
                         + QStringLiteral("-%1.bmp").arg(backColour, 6, 16, QLatin1Char('0'));
    const auto known = pictures_.constFind(path);
    if (known != pictures_.constEnd())
        return *known;
    // The entry is made empty before any drawing, so a path that fails below stays cached as empty
    // and is not tried again.
    QString &picturePath = pictures_[path];
    // A file left by an earlier fill is reused without drawing.
    if (QFileInfo::exists(path))
        return picturePath = path;

    // Icons are cached by the full icon file path when there is one, by theme name otherwise.
    const QImage image = icon(program, program.iconFile.isEmpty() ? key : program.iconFile);
    if (image.isNull())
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
        // Scaled to fit 24x24 and centred inside the frame; e.g. a 48x32 icon becomes 24x16 and is
        // drawn at (1, 5).
        const QImage scaled = image.size() == size
                                  ? image
                                  : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(1 + (kSize - scaled.width()) / 2, 1 + (kSize - scaled.height()) / 2,
                          scaled);
    }
    // Encoded in memory; nothing reaches the disk until the caller saves newFiles_.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        return {};
    // The folder is made once, before the first new file is queued; if that fails no path is
    // returned.
    if (!folderMade_ && !(folderMade_ = QDir().mkpath(folder_)))
        return {};
    newFiles_.append({path, bytes});
    return picturePath = path;
}

QList<WholeFile> Pictures::takeNewFiles()
{
    // newFiles_ is left empty, so each drawn picture is handed over once.
    return std::exchange(newFiles_, {});
}

// A fresh Pictures per call, so nothing is cached between calls; the new file, if one was drawn,
// is saved before the path is returned.
QString write(const DesktopProgram &program, const QString &folder, int backColour)
{
    Pictures pictures(folder);
    const QString path = pictures.pictureFor(program, backColour);
    saveFilesWhole(pictures.takeNewFiles());
    return path;
}

}  // namespace programpicture
