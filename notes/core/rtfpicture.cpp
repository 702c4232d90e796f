#include "notes/core/rtfformat.h"
#include "notes/core/rtfparser.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace rtfread {

namespace {

// A device-independent bitmap as a BMP file, so that Qt's BMP reader can take it.
QByteArray bmpFromDib(const QByteArray &dib)
{
    if (dib.size() < 40)
        return {};
    auto u32 = [&dib](int at) {
        return quint32(uchar(dib[at])) | quint32(uchar(dib[at + 1])) << 8
            | quint32(uchar(dib[at + 2])) << 16 | quint32(uchar(dib[at + 3])) << 24;
    };
    const quint32 header = u32(0);
    const int bits = uchar(dib[14]) | uchar(dib[15]) << 8;
    const quint32 compression = u32(16);
    quint32 colors = u32(32);
    if (colors == 0 && bits <= 8)
        colors = 1u << bits;
    quint32 offset = 14 + header + std::min<quint32>(colors, 256) * 4;
    if (header == 40 && compression == 3)
        offset += 12;  // the three colour masks
    QByteArray bmp("BM", 2);
    auto put = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char(v >> (8 * i)));
    };
    put(quint32(14 + dib.size()));
    put(0);
    put(offset);
    return bmp + dib;
}

// Each byte's value as a hex digit, or -1.
constexpr auto kHexDigits = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    for (int c = 0; c < 10; ++c)
        t[size_t('0' + c)] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        t[size_t('a' + c)] = static_cast<signed char>(10 + c);
        t[size_t('A' + c)] = static_cast<signed char>(10 + c);
    }
    return t;
}();

}  // namespace

void appendHex(QByteArrayView hex, QByteArray &out, int &high)
{
    const qsizetype at = out.size();
    out.resize(at + (hex.size() + 1) / 2);
    char *dst = out.data() + at;
    const auto *p = reinterpret_cast<const unsigned char *>(hex.data());
    const auto *end = p + hex.size();
    int h = high;  // a local: the byte stores below could otherwise alias it
    while (p < end) {
        if (h < 0) {
            // The common case: two digits side by side make a byte, a line's worth at a time.
            while (end - p >= 2) {
                const int hi = kHexDigits[p[0]], lo = kHexDigits[p[1]];
                if ((hi | lo) < 0)
                    break;
                *dst++ = char(hi << 4 | lo);
                p += 2;
            }
            if (p == end)
                break;
        }
        const int v = kHexDigits[*p++];
        if (v < 0)
            continue;
        if (h < 0) {
            h = v;
        } else {
            *dst++ = char(h << 4 | v);
            h = -1;
        }
    }
    high = h;
    out.truncate(dst - out.data());
}

// A shape holds its picture as the value of its property "pib"; a reader that takes the
// picture from there skips the shape's result, the same picture for older readers.
void RtfParser::shapeWord(Op op)
{
    Dest &dest = st().dest;
    switch (op) {
    case Op::ShapeInst:
        dest = Dest::Shape;
        shapeHasPicture_ = false;
        break;
    case Op::ShapeProp:
        if (dest != Dest::Shape)
            dest = Dest::Skip;
        break;
    case Op::ShapeName:
        dest = dest == Dest::Shape ? Dest::ShapeName : Dest::Skip;
        shapeName_.clear();
        break;
    case Op::ShapeValue:
        dest = dest == Dest::Shape && shapeName_ == "pib" ? Dest::ShapeValue : Dest::Skip;
        break;
    case Op::ShapeResult:
        if (shapeHasPicture_)
            dest = Dest::Skip;
        break;
    default: break;
    }
}

void RtfParser::pictureWord(Op op, int p)
{
    const int v = std::clamp(p, 0, 1 << 20);
    switch (op) {
    case Op::PngBlip: pict_.kind = Picture::Png; break;
    case Op::JpegBlip: pict_.kind = Picture::Jpeg; break;
    case Op::DibBlip: pict_.kind = Picture::Dib; break;
    case Op::OtherBlip: pict_.kind = Picture::Other; break;
    case Op::PicW: pict_.width = v; break;
    case Op::PicH: pict_.height = v; break;
    case Op::PicWGoal: pict_.goalWidth = v; break;
    case Op::PicHGoal: pict_.goalHeight = v; break;
    case Op::PicScaleX: pict_.scaleX = std::clamp(v, 1, 1000); break;
    case Op::PicScaleY: pict_.scaleY = std::clamp(v, 1, 1000); break;
    default: break;
    }
}

void RtfParser::insertPicture()
{
    Picture pict = std::move(pict_);
    pict_ = {};
    QByteArray data = pict.binary.isEmpty() ? std::move(pict.data) : pict.binary.toByteArray();
    const char *kind = nullptr;
    const char *format = nullptr;
    if (pict.kind == Picture::Png) {
        kind = "pngblip";
        format = "PNG";
    } else if (pict.kind == Picture::Jpeg) {
        kind = "jpegblip";
        format = "JPEG";
    } else if (pict.kind == Picture::Dib) {
        data = bmpFromDib(data);
        format = "BMP";
    }
    // Only the header is read here: the document decodes a picture when it is first
    // drawn, so reading stays quick and pictures never shown cost only their bytes.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    const QSize size = format ? reader.size() : QSize();
    if (!size.isValid() || size.isEmpty()) {
        ++dropped_;  // a picture Qt cannot draw
        return;
    }
    const QString name = rtfformat::imageScheme() + u':' + QString::number(++pictures_);
    doc_->addResource(QTextDocument::ImageResource, QUrl(name), data);
    if (kind) {
        doc_->addResource(QTextDocument::UserResource, rtfformat::sourceUrl(name), data);
        doc_->addResource(QTextDocument::UserResource, rtfformat::kindUrl(name), QByteArray(kind));
    }
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(pict.goalWidth > 0 ? px(pict.goalWidth) * pict.scaleX / 100
                                  : size.width() * pict.scaleX / 100.0);
    f.setHeight(pict.goalHeight > 0 ? px(pict.goalHeight) * pict.scaleY / 100
                                    : size.height() * pict.scaleY / 100.0);
    placeCursor();
    flushRun();
    cursor_.insertImage(f);
}

}  // namespace rtfread
