// Entry lines of a day file: their keys, the done mark, line ends and the folded order.
#include "launcher/planner/core/entryline.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryLine, KeyTextAndDoneMark)
{
    EXPECT_EQ(entryline::key("1502478336", 2, 3), QByteArray("1502478336#2#03#"));
    EXPECT_EQ(entryline::key("1502478336", 4, 12), QByteArray("1502478336#4#12#"));
    EXPECT_EQ(entryline::entryText("1502478336#2#03#Report#"), QStringLiteral("Report"));
    EXPECT_TRUE(entryline::isDone("1502478336#2#03#Report#"));
    EXPECT_EQ(entryline::entryText("1502478336#2#03#Call #5"), QStringLiteral("Call #5"));
    EXPECT_FALSE(entryline::isDone("1502478336#2#03#Call #5"));
    EXPECT_EQ(entryline::entryText("1502478336#2#03#Room ##"), QStringLiteral("Room #"));
    EXPECT_EQ(entryline::entryText("no key here"), QString());
    // Older files in the 8-bit set read as such; ours are UTF-8.
    EXPECT_EQ(entryline::entryText("1502478336#1#01#Caf\xe9"), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(entryline::entryText("1502478336#1#01#Caf\xc3\xa9"), QStringLiteral("Caf\u00e9"));
}

TEST(EntryLine, SplitsEveryKindOfLineEnd)
{
    const QList<QByteArray> expected{"a", "b", "c"};
    EXPECT_EQ(entryline::split("a\r\nb\r\nc\r\n"), expected);
    EXPECT_EQ(entryline::split("a\nb\nc"), expected);
    EXPECT_EQ(entryline::split("a\rb\rc\r"), expected);
    EXPECT_EQ(entryline::split("a\r\n\r\nb\n\nc"), expected);
    EXPECT_EQ(entryline::split("a\r\n\r\nb", true), (QList<QByteArray>{"a", "", "b"}));
    EXPECT_EQ(entryline::split(QByteArray("a\0b\r\nc", 6)),
              (QList<QByteArray>{QByteArray("a\0b", 3), "c"}));
}

}  // namespace

namespace {
int referenceCompare(const QByteArray &a, const QByteArray &b)
{
    const QByteArray x = a.toLower();  // ASCII letters only, as the day file's order
    const QByteArray y = b.toLower();
    return x == y ? 0 : (x < y ? -1 : 1);
}

TEST(EntryLine, FoldedOrderMatchesASimpleReferenceAtEveryPosition)
{
    // Differences in letter case, digits and "#" at places inside and across whole words.
    const QByteArray base = "1502478336#2#03#Report on the Quarter";
    QList<QByteArray> variants{base, base.toUpper(), base.left(20), base + "#", ""};
    for (int i = 0; i < base.size(); ++i) {
        for (char c : {'#', '0', '9', 'a', 'Z', '[', '`', '\xe9'}) {
            QByteArray v = base;
            v[i] = c;
            variants.append(v);
        }
    }
    for (const QByteArray &a : variants)
        for (const QByteArray &b : variants)
            ASSERT_EQ(entryline::compareFolded(a, b), referenceCompare(a, b))
                << a.constData() << " / " << b.constData();
}
}  // namespace
