// The status bar's figures: words are runs of anything but white space; characters leave
// out the breaks between paragraphs and lines and count a character outside the basic
// plane once.
#include "notes/core/textcount.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char16_t *text;
    qsizetype words, characters;
};

class TextCountTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextCountTest, CountsWordsAndCharacters)
{
    const Case c = GetParam();
    const TextCount got = countText(QStringView(c.text));
    EXPECT_EQ(got.words, c.words);
    EXPECT_EQ(got.characters, c.characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCountTest,
    ::testing::Values(Case{u"", 0, 0}, Case{u"   ", 0, 3}, Case{u"hello", 1, 5},
                      Case{u"  two  words ", 2, 13}, Case{u"one\ntwo", 2, 6},
                      Case{u"one\u2029two\u2028three", 3, 11}, Case{u"tab\tand\u00A0nbsp", 3, 12},
                      Case{u"it's well-known", 2, 15}, Case{u"\U0001F600 smile", 2, 7}));
}  // namespace
