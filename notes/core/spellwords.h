#pragma once
// Which words of a note's text the spelling is checked for, and which dictionary suits
// a desktop language. Pure text rules, with no dictionary.
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QStringView>

struct SpellWord {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const SpellWord &) const = default;
};

// The words of a line worth checking that touch [from, to) (to < 0: the end): runs of
// letters, joined across an apostrophe or hyphen between letters. Words with a digit or
// an underscore, words in capitals alone (two letters or more), single letters and
// every word of a web or mail address are left out.
QList<SpellWord> spellWords(QStringView text, qsizetype from = 0, qsizetype to = -1);

// The dictionary for a desktop language among those installed ("de_DE", "en_US"): the
// same language and country, else the first in the same language; a desktop without a
// language ("C") takes American English. None (empty) when none is in that language.
QString pickLanguage(const QStringList &installed, const QLocale &desktop);
