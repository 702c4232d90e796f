// Everything the note window shows survives a save: each row is a small RTF input with
// one feature, read, written, read again, and also handed to an independent reader.
#include "notes/core/rtfformat.h"
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "platform/core/cp1252.h"
#include "tests/notes/docmarkup.h"
#include "tests/support/scratchfolder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct RoundTripCase {
    const char *name;
    QByteArray rtf;
    QString expected;  // docMarkup after the first read and after a save and second read
    QString visible;   // words another reader must find ("" skips that check)
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string readMarkup(const QByteArray &rtf, QTextDocument &doc)
{
    doc.setDefaultFont(QFont(QStringLiteral("Base"), 12));
    EXPECT_TRUE(readRtf(rtf, &doc));
    return docMarkup(doc).toStdString();
}

// The text unrtf finds in an RTF file, without its banner (it writes the fallbacks).
QString unrtfText(const QByteArray &rtf)
{
    ScratchFolder dir;
    const QString path = dir.write(QStringLiteral("note.rtf"), rtf);
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("unrtf")),
            {QStringLiteral("--text"), path});
    if (!p.waitForFinished(30000))
        return QStringLiteral("(unrtf hung)");
    QStringList lines = decodeFileText(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    lines.removeIf([](const QString &l) {
        return l.startsWith(QLatin1String("###")) || l.startsWith(QLatin1String("-----"));
    });
    // Only ASCII is compared: unrtf gives the 8-bit fallbacks in no stated encoding.
    QString text = lines.join(QLatin1Char(' '));
    text.removeIf([](QChar c) { return c.unicode() >= 0x80; });
    return collapseSpaces(text);
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, SurvivesSaveAndSecondRead)
{
    const RoundTripCase &c = GetParam();
    QTextDocument first;
    EXPECT_EQ(readMarkup(c.rtf, first), c.expected.toStdString());
    const QByteArray saved = writeRtf(first);
    QTextDocument second;
    EXPECT_EQ(readMarkup(saved, second), c.expected.toStdString()) << saved.toStdString();
    EXPECT_EQ(writeRtf(second), saved);  // nothing drifts on a further save
    if (c.visible.isEmpty())
        return;
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    EXPECT_EQ(unrtfText(saved).toStdString(), c.visible.toStdString()) << saved.toStdString();
}

const RoundTripCase kRoundTripCases[] = {
    {"highlight",
     R"({\rtf1{\colortbl;\red0\green0\blue0;\red255\green255\blue255;}{\cf2\highlight1 white on black} x})",
     u"{#ffffff bg#000000:white on black} x"_qs, u"white on black x"_qs},
    {"background_cb", R"({\rtf1{\colortbl;\red255\green255\blue0;}{\cb1 y}z})",
     u"{bg#ffff00:y}z"_qs, u"yz"_qs},
    {"double_underline", R"({\rtf1 a{\uldb dbl}{\ulw words}{\uldash dash}{\ulwave w}})",
     u"a{uldb:dbl}{ulw:words}{uldash:dash}{ulwave:w}"_qs, u"adblwordsdashw"_qs},
    {"double_strike", R"({\rtf1 {\striked1 two}{\strike one}})", u"{ss:two}{s:one}"_qs,
     u"twoone"_qs},
    {"super_sub", R"({\rtf1 x{\super 2}{\sub i}})", u"x{^:2}{_:i}"_qs, u"x2i"_qs},
    {"hidden_kept", R"({\rtf1 a{\v secret}b})", u"a{hidden:secret}b"_qs, {}},
    {"indents", R"({\rtf1\pard\li720\ri360\fi-240 a\par\pard\sb120\sa240 b})",
     u"<li720 ri360 fi-240>a\n<sb120 sa240>b"_qs, u"a b"_qs},
    {"line_spacing",
     R"({\rtf1\pard\sl360\slmult1 a\par\pard\sl-300\slmult0 b\par\pard\sl280\slmult0 c})",
     u"<sl150%>a\n<sl=300>b\n<sl>=280>c"_qs, u"a b c"_qs},
    {"tab_stops", R"({\rtf1\pard\tx1440\tqr\tx4320\tqc\tx5000\tqdec\tx6000 a\tab b})",
     u"<tab0@1440 tab1@4320 tab2@5000 tab3@6000>a\tb"_qs, u"a b"_qs},
    {"bullets",
     R"({\rtf1{\listtext\'b7\tab}\ls1 one\par{\listtext\'b7\tab}\ls1 two\par\pard after})",
     u"[*]one\n[*]two\nafter"_qs,
     {}},
    {"numbers",
     R"({\rtf1\pard{\pntext 1.\tab}\ls2\ilvl1 one\par{\pntext 2.\tab}\ls2\ilvl1 two})",
     u"[1.2]one\n[2.2]two"_qs,
     {}},
    {"table",
     R"({\rtf1 x\par\trowd\cellx1440\cellx2880\pard\intbl A\cell B\cell\row\trowd\cellx1440\cellx2880\pard\intbl C\cell D\cell\row\pard y})",
     u"x\n(0,0)A\n(0,1)B\n(1,0)C\n(1,1)D\ny"_qs, u"x A B C D y"_qs},
    {"merged_cells",
     R"({\rtf1\trowd\clmgf\cellx1000\clmrg\cellx2000\cellx3000\pard\intbl AB\cell\cell C\cell\row)"
     R"(\trowd\clvmgf\cellx1000\cellx2000\cellx3000\pard\intbl D\cell E\cell F\cell\row)"
     R"(\trowd\clvmrg\cellx1000\cellx2000\cellx3000\pard\intbl\cell G\cell H\cell\row})",
     u"\n(0,0 1x2)AB\n(0,2)C\n(1,0 2x1)D\n(1,1)E\n(1,2)F\n(2,1)G\n(2,2)H\n"_qs,
     u"AB C D E F G H"_qs},
    {"hyperlink",
     R"({\rtf1 see {\field{\*\fldinst HYPERLINK "https://example.org/a?b=1"}{\fldrslt{\ul here}}} now})",
     u"see {u ->https://example.org/a?b=1:here} now"_qs,
     {}},
    {"footnote",
     R"({\rtf1 text{\super\chftn}{\footnote\pard\plain{\super\chftn} the note}. more})",
     u"text{^ mark:1}{^ mark fn1:1}{fn1: the note}. more"_qs,
     {}},
    // Two marks side by side stay two marks, also inside a footnote's text.
    {"marks_side_by_side",
     R"({\rtf1 a\chftn\chftn{\footnote\chftn\chftn x}})",
     u"a{^ mark:1}{^ mark:2}{^ mark fn2:2}{^ mark fn2:2}{fn2:x}"_qs,
     {}},
    // A mark inside a link keeps its number, and the marks after it keep theirs.
    {"mark_in_link",
     R"({\rtf1 {\field{\*\fldinst HYPERLINK "https://example.org/"}{\fldrslt see\chftn}} and\chftn})",
     u"{->https://example.org/:see}{^ ->https://example.org/ mark:1} and{^ mark:2}"_qs,
     {}},
    // An empty footnote is not written back, so it must not count in the marks' numbers.
    {"empty_footnote_before_mark",
     R"({\rtf1 a{\footnote\pard\plain }b{\super\chftn}{\footnote x}})",
     u"ab{^ mark:1}{fn1:x}"_qs,
     {}},
    {"unicode_fallback", R"({\rtf1\uc1 a\u8364?b\u20013?c})", u"a€b中c"_qs, u"ab?c"_qs},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto &param) { return std::string(param.param.name); });

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage sample()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 4, 3, Qt::red);
    return image;
}

TEST(RoundTrip, PicturesAreShownAtTheirSizeAndWrittenBack)
{
    const QImage image = sample();
    const QByteArray dib = encoded(image, "BMP").mid(14);  // a BMP file without its file header
    const QByteArray png = encoded(image, "PNG");
    const QByteArray jpeg = encoded(image, "JPEG");
    const QByteArray rtf = "{\\rtf1 a{\\pict\\pngblip\\picwgoal1200\\pichgoal900 " + png.toHex()
        + "}b{\\*\\shppict{\\pict\\jpegblip\\picscalex50\\picscaley50 " + jpeg.toHex()
        + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}c{\\pict\\dibitmap0 " + dib.toHex()
        + "}{\\pict\\wmetafile8 01000900}}";
    QTextDocument doc;
    const std::string expected =
        QString(u"a{img 80x60:\uFFFC}b{img 4x3:\uFFFC}c{img 8x6:\uFFFC}"_qs).toStdString();
    EXPECT_EQ(readMarkup(rtf, doc), expected);
    EXPECT_EQ(doc.property(rtfformat::kDroppedProperty).toInt(), 1);  // the lone metafile
    // Drawn, the bitmap shows its own pixels: red top left, white bottom right.
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        QPainter p(&page);
        doc.drawContents(&p);
    }
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            red += page.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_EQ(red,
              80 * 60 / 4 + 8 * 6 / 4);  // a quarter of the PNG and the bitmap (JPEG is inexact)
    const QByteArray saved = writeRtf(doc);
    EXPECT_TRUE(saved.contains(png.toHex().left(64)));  // the file's own bytes go back
    EXPECT_TRUE(saved.contains(jpeg.toHex().left(64)));
    QTextDocument again;
    EXPECT_EQ(readMarkup(saved, again), expected);
    EXPECT_EQ(writeRtf(again), saved);
}

TEST(RoundTrip, TablesOfTheReaderCannotGrowWithoutBound)
{
    // A colour table of ten million entries, a font table and tab stops beyond reason.
    QByteArray rtf = "{\\rtf1{\\colortbl" + QByteArray(10'000'000, ';') + "}{\\fonttbl";
    for (int i = 0; i < 100'000; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " F;}";
    rtf += "}\\pard";
    for (int i = 0; i < 100'000; ++i)
        rtf += "\\tx" + QByteArray::number(i);
    rtf += "\\cf9999999 x}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), u"x"_qs);
    EXPECT_LE(doc.begin().blockFormat().tabPositions().size(), 64);
}

TEST(RoundTrip, TextThatSharesAFootnoteNumbersRunIsKept)
{
    // Typed just after the number (it takes the number's look), or joined to it when
    // a later row split the cell it stood in.
    QTextDocument typed;
    ASSERT_TRUE(readRtf(R"({\rtf1 a{\super\chftn}{\footnote n}b})", &typed));
    QTextCursor after(&typed);
    after.setPosition(typed.toPlainText().indexOf(u'1') + 1);
    after.insertText(QStringLiteral(" more"));
    QTextDocument merged;
    ASSERT_TRUE(readRtf(R"({\rtf\cellx8\intbl\chftn\row\trowd\cellx6 G})", &merged));
    for (QTextDocument *doc : {&typed, &merged}) {
        QTextDocument again;
        ASSERT_TRUE(readRtf(writeRtf(*doc), &again));
        EXPECT_EQ(again.toPlainText(), doc->toPlainText()) << writeRtf(*doc).toStdString();
    }
}

}  // namespace
