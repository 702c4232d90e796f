// The icon sizes built into the programs as plain pixels are the PNGs the desktop shows,
// size for size (stale pixels after an SVG was rendered again fail here).
#include "platform/core/programicon.h"

#include <QFile>
#include <gtest/gtest.h>

// For each program and for each size 16, 32, 48 and 64, iconPixels turns the raw RGBA bytes into
// an image, which is compared with the hicolor PNG of the same size. Both are converted to ARGB32
// first, so only the pixel values are compared and not how they are stored.
TEST(ProgramIconTest, KeptPixelsAreTheRenderedPngs)
{
    const QString icons = QStringLiteral(QS_SOURCE_DIR "/dist/icons");
    for (const char *id : {"org.quorvel.Jotterly", "org.quorvel.QuorvelStart"}) {
        for (int size : {16, 32, 48, 64}) {
            QFile raw(QStringLiteral("%1/raw/%2/%3.rgba").arg(icons).arg(size).arg(id));
            ASSERT_TRUE(raw.open(QIODevice::ReadOnly)) << raw.fileName().toStdString();
            const QByteArray bytes = raw.readAll();
            const QImage kept = iconPixels(reinterpret_cast<const uchar *>(bytes.constData()),
                                           bytes.size(), size);
            ASSERT_FALSE(kept.isNull()) << id << " " << size;
            const QImage png(
                QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(icons).arg(size).arg(id));
            ASSERT_EQ(png.size(), QSize(size, size)) << id;
            EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32),
                      png.convertToFormat(QImage::Format_ARGB32))
                << id << " " << size;
        }
    }
}

TEST(ProgramIconTest, PixelsOfTheWrongCountGiveNoImage)
{
    // 16 × 16 pixels at 4 bytes each is 1024 bytes, the count that size 16 accepts. Counts of 0,
    // 1023 and 1028 bytes, a size of 0 and a null pointer each give a null image.
    const QByteArray bytes(16 * 16 * 4, '\x7f');
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    EXPECT_FALSE(iconPixels(data, bytes.size(), 16).isNull());
    for (qint64 count : {qint64(0), bytes.size() - 1, bytes.size() + 4})
        EXPECT_TRUE(iconPixels(data, count, 16).isNull()) << count;
    EXPECT_TRUE(iconPixels(data, bytes.size(), 0).isNull());
    EXPECT_TRUE(iconPixels(nullptr, bytes.size(), 16).isNull());
}
