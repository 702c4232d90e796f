// The reader against small RTF inputs: text, code pages, Unicode, formatting,
// alignment, destinations, tables, and damaged input that must neither crash nor hang.
#include "notes/core/rtfformat.h"
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "tests/notes/docmarkup.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Reads into a fresh document whose default font is "Base" at 12 pt, the font the tables below
// treat as plain. The expected strings then name a font or size only where the RTF departs from
// it: in "font_size_colour", \f0 and \fs24 (24 half-points, 12 pt) give plain "y". A failed read
// counts as a test failure, but the markup of whatever was read is still returned and compared.
QString readMarkup(const QByteArray &rtf)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Base"), 12));
    EXPECT_TRUE(readRtf(rtf, &doc));
    return docMarkup(doc);
}

// One table row: name is both the generated test name and the failure label, rtf is the input
// bytes, and expected is the docMarkup string the read must produce.
struct ReaderCase {
    const char *name;
    QByteArray rtf;
    QString expected;
};

// gtest calls this overload to print a parameter, so a failing row is shown by its name instead of
// a dump of the struct.
void PrintTo(const ReaderCase &c, std::ostream *os)
{
    *os << c.name;
}

class RtfReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RtfReaderTable, ReadsTextAndFormatting)
{
    // Both sides are turned into std::string so that gtest can print them readably when they
    // differ.
    EXPECT_EQ(readMarkup(GetParam().rtf).toStdString(), GetParam().expected.toStdString())
        << GetParam().name;
}

const ReaderCase kReaderCases[] = {
    {"plain", R"({\rtf1\ansi Hello, world})", u"Hello, world"_qs},
    {"paragraphs_lines_tabs", R"({\rtf1 a\par b\line c\tab d})", u"a\nb|c\td"_qs},
    {"line_ends_ignored", "{\\rtf1 a\r\nb\nc}", u"abc"_qs},
    {"backslash_newline_is_par", "{\\rtf1 a\\\nb}", u"a\nb"_qs},
    {"escaped_braces", R"({\rtf1 \{x\}\\})", u"{x}\\"_qs},
    {"cp1252_escapes", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80\'93})", u"café €“"_qs},
    {"cp1251_escapes", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", u"При"_qs},
    {"font_charset_wins",
     R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f1 \'cf})",
     u"{F=Arial Cyr:П}"_qs},
    {"unicode_with_fallback", R"({\rtf1 \u8364?x \u233\'e9y})", u"€x éy"_qs},
    {"uc2_skips_two", R"({\rtf1\uc2 \u8364??x})", u"€x"_qs},
    {"uc0_skips_none", R"({\rtf1\uc0 \u8364 x})", u"€x"_qs},
    {"uc_is_group_scoped", R"({\rtf1 {\uc2\u228\'E8a}\u945ab})", u"äαb"_qs},
    {"negative_unicode", R"({\rtf1 \u-3913?})", QString(QChar(0xF0B7))},
    {"surrogate_pair", R"({\rtf1 \u-10179?\u-8694?})", QString::fromUtf8("\xF0\x9F\x98\x8A")},
    {"fallback_control_word_counts_one", R"({\rtf1 \u8226\tab x})", u"•x"_qs},
    {"toggles", R"({\rtf1 \b B\b0 \i I\i0 \ul U\ulnone \strike S\strike0 n})",
     u"{b:B}{i:I}{u:U}{s:S}n"_qs},
    {"group_scope", R"({\rtf1 a{\b b}c})", u"a{b:b}c"_qs},
    {"plain_resets", R"({\rtf1 \b\i x\plain y})", u"{b i:x}y"_qs},
    {"raised_lowered", R"({\rtf1 x\super 2\nosupersub y\sub 3})", u"x{^:2}y{_:3}"_qs},
    {"font_size_colour",
     R"({\rtf1{\fonttbl{\f0 Base;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;}\f1\fs20\cf1 x\cf0\f0\fs24 y})",
     u"{#ff0000 F=Courier New 10pt:x}y"_qs},
    {"font_table_without_groups", R"({\rtf1{\fonttbl\f0\fswiss\fcharset0 Helvetica;}\f0 x})",
     u"{F=Helvetica:x}"_qs},
    {"default_font", R"({\rtf1\deff1{\fonttbl{\f0 Base;}{\f1 Georgia;}} x})", u"{F=Georgia: x}"_qs},
    {"alignment", R"({\rtf1\qc a\par\pard b\par\qr c\par\qj d})", u"<c>a\nb\n<r>c\n<j>d"_qs},
    {"last_paragraph_alignment", R"({\rtf1\pard\qc a})", u"<c>a"_qs},
    {"special_characters", R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\~\_})",
     u"—–‘’“”•\u00A0\u2011"_qs},
    {"skipped_destinations",
     R"({\rtf1{\*\unknown xx}{\info{\title T}}{\stylesheet{\s0 Normal;}}a{\*\bkmkstart b}b{\header h}})",
     u"ab"_qs},
    {"field_result_only", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})",
     u"{->x:link}"_qs},
    {"picture_skipped", R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", u"ab"_qs},
    {"binary_picture_skipped", "{\\rtf1 a{\\pict\\bin3 {}\\}b}", u"ab"_qs},
    {"hidden_text_kept", R"({\rtf1 a{\v secret}b})", u"a{hidden:secret}b"_qs},
    {"unicode_destination_preferred", R"({\rtf1{\upr{x}{\*\ud{\u233?}}}})", u"é"_qs},
    {"table_cells_in_order",
     R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row\pard C})",
     u"\n(0,0)A\n(0,1)B\nC"_qs},
    {"footnote_text_kept", R"({\rtf1 a{\footnote n}b})", u"a{fn1:n}b"_qs},
    // Numbering and endnote flags are plain words: the text after them stays.
    {"footnote_flags_are_not_destinations", R"({\rtf1\ftnnar\aftnnar a{\footnote\ftnalt n}b})",
     u"a{fn1:n}b"_qs},
    {"list_marker_kept", R"({\rtf1{\listtext 1.\tab}one})", u"[1.]one"_qs},
    {"trailing_paragraph", R"({\rtf1 a\par})", u"a\n"_qs},
    // Damaged input: read what is there.
    {"truncated", R"({\rtf1 x{\b abc)", u"x{b:abc}"_qs},
    {"extra_closing_braces", R"({\rtf1 a}}}b)", u"a"_qs},
    {"escaped_control_characters_dropped", R"({\rtf1 a\'07\'0d\u10?\u9?b})", u"a\tb"_qs},
    {"object_mark_in_text_is_kept_as_the_replacement_mark", R"({\rtf1 a\u-4?b\u65532?c})",
     u"a\uFFFDb\uFFFDc"_qs},
    {"broken_hex_escape", R"({\rtf1 a\'zzb})", u"azzb"_qs},
    {"huge_numbers", R"({\rtf1\fs999999999999999999 x\u99999999999?y\uc99999999999 z})",
     u"{1638pt:xyz}"_qs},
};

// gtest names each instance after its row, so row names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderTable, ::testing::ValuesIn(kReaderCases),
                         [](const auto &param) { return std::string(param.param.name); });

// Sums the lengths of image-format fragments rather than counting fragments. Each picture is one
// character, and neighbouring pictures with the same format may share a fragment.
int pictureCount(const QTextDocument &doc)
{
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    return n;
}

TEST(RtfReader, ShapesShowTheirPictureOnceAndOtherShapesAreAnnounced)
{
    // A real PNG is encoded in memory so that the picture data decodes. The fill colour does not
    // matter here.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray pict = "{\\pict\\pngblip " + png.toHex() + "}";
    // The picture of a shape, with the same picture again as its result for older readers,
    // then a text box, which a note cannot show.
    const QByteArray rtf =
        "{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv " + pict
        + "}}}{\\shprslt " + pict
        + "}}b{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt boxed}}}c}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, &doc));
    // The shape's picture and its \shprslt copy must give one image, not two. The text box adds no
    // text.
    EXPECT_EQ(pictureCount(doc), 1);
    EXPECT_EQ(doc.toPlainText(), u"a\uFFFCbc"_qs);
    // The dropped count is one: only the text box.
    EXPECT_EQ(doc.property(rtfformat::kDroppedProperty).toInt(), 1);
    QTextDocument again;
    // Written out and read back, the document must still hold a single picture.
    ASSERT_TRUE(readRtf(writeRtf(doc), &again));
    EXPECT_EQ(pictureCount(again), 1);
}

TEST(RtfReader, RefusesWhatIsNotRtf)
{
    QTextDocument doc;
    // Empty input and a truncated header are refused just as bare text is.
    EXPECT_FALSE(readRtf("plain text", &doc));
    EXPECT_FALSE(readRtf("", &doc));
    EXPECT_FALSE(readRtf("{\\rt", &doc));
    // Leading bytes, a space and a line break before "{\rtf" still count as RTF.
    EXPECT_TRUE(looksLikeRtf("\xEF\xBB\xBF \r\n{\\rtf1}"));
}

TEST(RtfReader, DeepNestingIsReadWithoutRecursion)
{
    // A reader that recursed once per group would go 100000 frames deep. Here the bold group
    // closes back out, so "b" is plain again.
    const int depth = 100000;
    QByteArray balanced = "{\\rtf1 a" + QByteArray(depth, '{') + "\\b x" + QByteArray(depth, '}')
        + "b}";
    EXPECT_EQ(readMarkup(balanced), u"a{b:x}b"_qs);
    // None of these groups is ever closed. The text inside is still read, and no formatting is
    // left on it.
    QByteArray unclosed = "{\\rtf1 " + QByteArray(depth, '{') + "y";
    EXPECT_EQ(readMarkup(unclosed), u"y"_qs);
}

TEST(RtfReader, HugeControlWordIsOneUnknownWord)
{
    // The control word is 2^20 letters followed by a number. It is taken as one unknown word and
    // ignored, together with the space that ends it. Only "x" survives, so the huge \bin count
    // swallows "zz" and the closing brace rather than failing the read.
    const QByteArray rtf = "{\\rtf1 \\" + QByteArray(1 << 20, 'a') + "123 x\\bin99999999999 zz}";
    EXPECT_EQ(readMarkup(rtf), u"x"_qs);
}

TEST(RtfReader, BinaryGarbageAfterTheHeaderEnds)
{
    // A fixed seed makes each round's garbage the same on every run, so a failure can be
    // reproduced.
    QRandomGenerator rng(6);
    for (int round = 0; round < 8; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 200000; ++i) {
            // Mostly the RTF specials, so the garbage reaches every state.
            static const char specials[] = "{}\\\\\\'*uabcfsl0123456789-; \r\n";
            const quint32 r = rng.generate();
            // The low bit chooses between a special character and a random byte taken from bits 8
            // to 15. The modulus leaves out the string's terminating NUL. The backslash appears
            // three times in the list, so it is drawn most often.
            rtf += (r & 1) ? specials[(r >> 1) % (sizeof specials - 1)] : char(r >> 8);
        }
        QTextDocument doc;
        // Only a successful read is required. The header is valid, and whatever follows must
        // neither crash nor hang the reader.
        EXPECT_TRUE(readRtf(rtf, &doc));
    }
}

TEST(RtfReader, StructureWordsInAnyOrderNeverBreakTheDocument)
{
    // Tables, lists, fields, pictures and footnotes opened, closed and mixed at random.
    static const char *const words[] = {
        "\\trowd",
        "\\cellx1000",
        "\\cellx-5",
        "\\clmgf",
        "\\clmrg",
        "\\clvmgf",
        "\\clvmrg",
        "\\intbl",
        "\\cell",
        "\\row",
        "\\nestcell",
        "\\nestrow",
        "\\pard",
        "\\par",
        "\\ls1",
        "\\ls7\\ilvl3",
        "{\\listtext 1.\\tab}",
        "{\\pntext \\'b7}",
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt ",
        "{\\super\\chftn}",
        "{\\footnote ",
        "{\\pict\\pngblip 89504e47}",
        "{\\pict\\dibitmap0 28000000}",
        "{\\v ",
        "\\tx720",
        "\\tqr",
        "\\sl-240",
        "\\li-99999",
        "\\highlight3",
        "{",
        "}",
        "x ",
        "\\uldb ",
        "\\striked1 ",
        "{\\header h}",
        "\\plain ",
    };
    // The first 20 rounds build short inputs of 12 words each, and the last 20 build long ones of
    // 3000. The fixed seed keeps them repeatable.
    QRandomGenerator rng(12);
    for (int round = 0; round < 40; ++round) {
        QByteArray rtf = "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}";
        for (int i = 0; i < (round < 20 ? 12 : 3000); ++i)
            rtf += words[rng.bounded(int(std::size(words)))];
        QTextDocument doc;
        // Every mix must read, and what the writer makes of it must read again.
        ASSERT_TRUE(readRtf(rtf, &doc));
        QTextDocument again;
        ASSERT_TRUE(readRtf(writeRtf(doc), &again));
        // Footnote numbers are counted afresh on reading, so only the words are compared.
        static const QRegularExpression numbers(QStringLiteral("[0-9\\x{FFFC}\\s]+"));
        EXPECT_EQ(again.toPlainText().remove(numbers).toStdString(),
                  doc.toPlainText().remove(numbers).toStdString());
    }
}

}  // namespace
