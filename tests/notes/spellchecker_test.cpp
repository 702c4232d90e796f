// Spelling: which words are looked at, which dictionary suits the desktop, and the
// answers of the installed English and German dictionaries with the user's own words.
#include "notes/core/spellchecker.h"
#include "notes/core/spellwords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Turns each start/length pair from spellWords back into its substring. The from and to values are
// passed through unchanged.
QStringList wordsOf(const QString &text, qsizetype from = 0, qsizetype to = -1)
{
    QStringList out;
    for (const SpellWord &w : spellWords(text, from, to))
        out << text.mid(w.start, w.length);
    return out;
}

struct WordsCase {
    const char *name;
    const char16_t *text;
    QStringList words;
};

class SpellWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SpellWordsTest, LooksOnlyAtWordsOfTheLanguage)
{
    EXPECT_EQ(wordsOf(QString::fromUtf16(GetParam().text)), GetParam().words);
}

// Words holding digits or underscores are skipped, as are all-capital words and single letters.
// Web addresses, domains and mail addresses are skipped whole. In "Joined", an inner apostrophe or
// hyphen keeps a word together, while outer quotes and dashes are trimmed off.
INSTANTIATE_TEST_SUITE_P(
    Words, SpellWordsTest,
    ::testing::Values(
        WordsCase{"Plain", u"Helo, wörld!  (again)", {u"Helo"_qs, u"wörld"_qs, u"again"_qs}},
        WordsCase{"Joined",
                  u"don't well-known Mary\u2019s 'quoted' -dash- end-",
                  {u"don't"_qs, u"well-known"_qs, u"Mary\u2019s"_qs, u"quoted"_qs, u"dash"_qs,
                   u"end"_qs}},
        WordsCase{"DigitsAndUnderscores", u"3rd abc123 x_y 42 word", {u"word"_qs}},
        WordsCase{"CapitalsAndSingleLetters", u"NASA GmbH a I Ok", {u"GmbH"_qs, u"Ok"_qs}},
        WordsCase{"Addresses",
                  u"see https://exmple.org/pathh and www.foo.tld, mail me@hoome.tld ok",
                  {u"see"_qs, u"and"_qs, u"mail"_qs, u"ok"_qs}}),
    [](const auto &row) { return std::string(row.param.name); });

// Offset 8 lies inside "beta" (6 to 9) and 13 inside "gamma" (11 to 15), so both are returned
// whole. A range past the end of the text gives no words.
TEST(SpellWords, ARangeTakesTheWordsItTouchesWhole)
{
    const QString text = u"alpha beta gamma delta"_qs;
    EXPECT_EQ(wordsOf(text, 8, 13), (QStringList{u"beta"_qs, u"gamma"_qs}));
    EXPECT_EQ(wordsOf(text, 100, 200), QStringList());
}

struct PickCase {
    const char *name;
    const char *locale;
    QStringList installed;
    const char *picked;
};

class PickLanguageTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickLanguageTest, FollowsTheDesktopLanguage)
{
    const PickCase &c = GetParam();
    EXPECT_EQ(pickLanguage(c.installed, QLocale(QString::fromLatin1(c.locale))),
              QString::fromLatin1(c.picked));
}

// Two German and two English regions, so a region missing from the list has another of its
// language to fall back to.
const QStringList kInstalled = {u"de_BE"_qs, u"de_DE"_qs, u"en_GB"_qs, u"en_US"_qs};

// de_AT is not installed, so another German region, de_BE, is picked. The "C" locale has no
// language and gets en_US. French has nothing installed and gives an empty name, as does an empty
// list.
INSTANTIATE_TEST_SUITE_P(Languages, PickLanguageTest,
                         ::testing::Values(PickCase{"Exact", "de_DE", kInstalled, "de_DE"},
                                           PickCase{"SameLanguage", "de_AT", kInstalled, "de_BE"},
                                           PickCase{"NoLanguageIsEnglish", "C", kInstalled,
                                                    "en_US"},
                                           PickCase{"NoneInTheLanguage", "fr_FR", kInstalled, ""},
                                           PickCase{"NothingInstalled", "en_US", {}, ""}),
                         [](const auto &row) { return std::string(row.param.name); });

// The checker over the system's dictionaries, skipping where one is not installed.
class InstalledDictionary : public ::testing::Test {
protected:
    // Skips the test when the system has no such dictionary.
    void use(const QString &name)
    {
        if (!checker.languages().contains(name))
            GTEST_SKIP() << "no " << name.toStdString()
                         << " dictionary in the hunspell folders (hunspell-en-us, hunspell-de-de)";
        checker.setLanguage(name);
    }
    // Each test gets a fresh checker over the default dictionary folders.
    SpellChecker checker;
};

TEST_F(InstalledDictionary, EnglishAnswersAndSuggests)
{
    use(u"en_US"_qs);
    checker.preload();  // read on another thread; the first answer waits for it
    // Both the straight and the typographic apostrophe must be accepted.
    for (const QString &right :
         {u"wonderful"_qs, u"Wonderful"_qs, u"doesn't"_qs, u"doesn\u2019t"_qs, u"well-known"_qs})
        EXPECT_TRUE(checker.isCorrect(right)) << right.toStdString();
    for (const QString &wrong : {u"wonderfull"_qs, u"recieve"_qs, u"Straße"_qs})
        EXPECT_FALSE(checker.isCorrect(wrong)) << wrong.toStdString();
    // Suggestions are capped at the count asked for, and "receive" must be among them.
    const QStringList ways = checker.suggestions(u"recieve"_qs, 3);
    EXPECT_TRUE(ways.contains(u"receive"_qs)) << ways.join(u',').toStdString();
    EXPECT_LE(ways.size(), 3);
}

TEST_F(InstalledDictionary, GermanAnswersAndSuggestsBeyondAscii)
{
    // Loading starts in English and then changes to German before it is used.
    use(u"en_US"_qs);
    checker.preload();  // given up for the other language
    use(u"de_DE"_qs);
    for (const QString &right : {u"Straße"_qs, u"Häuser"_qs, u"schön"_qs})
        EXPECT_TRUE(checker.isCorrect(right)) << right.toStdString();
    for (const QString &wrong : {u"Strase"_qs, u"Heuser"_qs, u"wonderful"_qs})
        EXPECT_FALSE(checker.isCorrect(wrong)) << wrong.toStdString();
    EXPECT_TRUE(checker.suggestions(u"Strase"_qs).contains(u"Straße"_qs));
}

TEST_F(InstalledDictionary, AddedWordsStayIgnoredOnesEndWithTheSession)
{
    use(u"en_US"_qs);
    // The stored word list is removed first, so that words added in earlier runs cannot make
    // "Quorvelish" correct.
    QFile::remove(SpellChecker::wordListFile());
    const int before = checker.generation();
    EXPECT_FALSE(checker.isCorrect(u"Quorvelish"_qs));
    EXPECT_FALSE(checker.isCorrect(u"zorbly"_qs));
    checker.addToDictionary(u"Quorvelish"_qs);
    checker.ignore(u"zorbly"_qs);
    // The generation count must grow when added or ignored words change the answers.
    EXPECT_GT(checker.generation(), before);
    EXPECT_TRUE(checker.isCorrect(u"Quorvelish"_qs));
    EXPECT_TRUE(checker.isCorrect(u"zorbly"_qs));
    // The word list is kept under XDG_CONFIG_HOME.
    EXPECT_TRUE(SpellChecker::wordListFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));

    // A new checker reads the stored list again. The added word lasts across sessions and
    // languages, but the ignored one belonged only to the first checker.
    SpellChecker next;  // the next session, in the other language too
    next.setLanguage(next.languages().contains(u"de_DE"_qs) ? u"de_DE"_qs : u"en_US"_qs);
    EXPECT_TRUE(next.isCorrect(u"Quorvelish"_qs));
    EXPECT_FALSE(next.isCorrect(u"zorbly"_qs));
    // Removed again so that later runs start without it.
    QFile::remove(SpellChecker::wordListFile());
}

// A dictionary of the checker's own, written in Latin-1 as the older dictionaries are.
TEST(SpellChecker, HandsWordsOverInTheDictionarysEncoding)
{
    // A dictionary is written by hand: an .aff file declaring ISO8859-1 and a two-word .dic file
    // that contains a Latin-1 byte.
    QTemporaryDir dir;
    QFile aff(dir.filePath(u"xx_XX.aff"_qs));
    ASSERT_TRUE(aff.open(QIODevice::WriteOnly));
    aff.write("SET ISO8859-1\nTRY esartnlio\xdf\n");
    aff.close();
    QFile dic(dir.filePath(u"xx_XX.dic"_qs));
    ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
    dic.write("2\nStra\xdf"
              "e\nfuss\n");
    dic.close();
    // Given only this folder, the checker finds exactly one language.
    SpellChecker checker({dir.path()});
    EXPECT_EQ(checker.languages(), QStringList{u"xx_XX"_qs});
    checker.setLanguage(u"xx_XX"_qs);
    EXPECT_TRUE(checker.isCorrect(u"Straße"_qs));
    EXPECT_FALSE(checker.isCorrect(u"Strasse"_qs));
    EXPECT_TRUE(checker.suggestions(u"Strasse"_qs).contains(u"Straße"_qs));
    // Cyrillic cannot be written in Latin-1, so the word is let through rather than marked wrong.
    EXPECT_TRUE(checker.isCorrect(u"Дом"_qs));  // not writable in Latin-1: not its language
}

TEST(SpellChecker, WithoutADictionaryEveryWordPassesAndABrokenOneIsSurvived)
{
    // An empty folder, a folder holding an .aff without its .dic, and a missing path: each leaves
    // the language unset, passes every word and gives no suggestions.
    QTemporaryDir empty, broken;
    QFile(broken.filePath(u"yy_YY.aff"_qs)).open(QIODevice::WriteOnly);  // no .dic
    for (const QString &folder : {empty.path(), broken.path(), u"/nonexistent"_qs}) {
        SpellChecker checker({folder});
        checker.setLanguage(u"en_US"_qs);
        EXPECT_TRUE(checker.language().isEmpty());
        EXPECT_TRUE(checker.isCorrect(u"wrongg"_qs));
        EXPECT_TRUE(checker.suggestions(u"wrongg"_qs).isEmpty());
    }
    // An empty .aff file with a garbage .dic file still sets the language. Only a read that
    // neither crashes nor hangs is required.
    QFile(broken.filePath(u"zz_ZZ.aff"_qs)).open(QIODevice::WriteOnly);  // empty
    QFile garbage(broken.filePath(u"zz_ZZ.dic"_qs));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("\xff\xfe garbage\n999999999\n/\n\n");
    garbage.close();
    SpellChecker checker({broken.path()});
    checker.setLanguage(u"zz_ZZ"_qs);
    EXPECT_EQ(checker.language(), u"zz_ZZ"_qs);
    checker.isCorrect(u"garbage"_qs);  // answers something, and goes on
    checker.suggestions(u"garbag"_qs);
}
}  // namespace
