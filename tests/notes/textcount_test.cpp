// The status bar's figures: words are runs of anything but white space; characters leave
// out the breaks between paragraphs and lines and count a character outside the basic
// plane once.
#include "notes/core/textcount.h"

#include <gtest/gtest.h>

namespace {
struct CountCase {
    const char16_t *text;
    qsizetype words, characters;
};

class TextCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(TextCountTest, CountsWordsAndCharacters)
{
    const CountCase c = GetParam();
    const TextCount got = countText(QStringView(c.text));
    EXPECT_EQ(got.words, c.words);
    EXPECT_EQ(got.characters, c.characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCountTest,
    ::testing::Values(CountCase{u"", 0, 0}, CountCase{u"   ", 0, 3}, CountCase{u"hello", 1, 5},
                      CountCase{u"  two  words ", 2, 13}, CountCase{u"one\ntwo", 2, 6},
                      CountCase{u"one\u2029two\u2028three", 3, 11}, CountCase{u"tab\tand\u00A0nbsp", 3, 12},
                      CountCase{u"it's well-known", 2, 15}, CountCase{u"\U0001F600 smile", 2, 7}));
}  // namespace
