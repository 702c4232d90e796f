/*
 * Checks spelling against dictionaries found on disk. installed() scans the folders once and maps
 * names to paths, and setLanguage chooses one, dropping any dictionary already read. dictionary()
 * reads the chosen one lazily, or takes the result of preload()'s background read, then sets the
 * byte encoding and adds the user's words. isCorrect and suggestions convert each word to that
 * encoding before asking. isCorrect caches its answers, and changed() clears that cache and counts
 * generation_ up.
 */
#include "notes/core/spellchecker.h"

#include "platform/core/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

namespace {
// Looked-up words kept before the memory is given back; a screenful is a few hundred.
constexpr qsizetype kMaxAnswers = 100000;

// Used for ignored_, answers_ and added words alike, so "don’t" and "don't" share one entry.
QString plainApostrophes(QStringView word)
{
    // The dictionaries write the apostrophe plain; a note may hold the typographic one.
    QString out = word.toString();
    out.replace(u'\u2019', u'\'');
    return out;
}
}  // namespace

SpellChecker::SpellChecker(QStringList folders) : folders_(std::move(folders)) {}

SpellChecker::~SpellChecker() = default;

QStringList SpellChecker::systemFolders()
{
    QStringList out;
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        out << data + QStringLiteral("/hunspell");
    out << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell/dicts")
        << QStringLiteral("/usr/share/myspell");
    // The per-user folders come first; removeDuplicates keeps each folder's first place.
    out.removeDuplicates();
    return out;
}

QString SpellChecker::wordListFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Jotterly/words");
}

const QMap<QString, QString> &SpellChecker::installed() const
{
    // The folders are scanned once, so a dictionary installed later is not seen by this object.
    if (listed_)
        return installed_;
    listed_ = true;
    for (const QString &folder : folders_) {
        const QDir dir(folder);
        for (const QFileInfo &aff : dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files)) {
            const QString base = aff.absolutePath() + u'/' + aff.completeBaseName();
            // A name already found in an earlier folder is skipped, so the first wins. Both files
            // must be readable; "en_US.aff" gives the name "en_US".
            if (!installed_.contains(aff.completeBaseName())
                && QFileInfo(base + QStringLiteral(".dic")).isReadable() && aff.isReadable())
                installed_.insert(aff.completeBaseName(), base);
        }
    }
    return installed_;
}

QStringList SpellChecker::languages() const
{
    return installed().keys();
}

void SpellChecker::setLanguage(const QString &name)
{
    // An unknown name chooses none, and choosing the current one again does nothing.
    const QString chosen = installed().contains(name) ? name : QString();
    if (chosen == language_)
        return;
    language_ = chosen;
    // An unfinished preload is waited for and dropped, and loaded_ is reset so the next
    // dictionary() reads the new choice.
    if (reading_.valid())
        reading_.wait();  // the other language's reading is not wanted now
    reading_ = {};
    hunspell_.reset();
    loaded_ = false;
    changed();
}

const QStringList &SpellChecker::added()
{
    if (addedRead_)
        return added_;
    addedRead_ = true;
    QFile f(wordListFile());
    // Read once; a missing file leaves the list empty, and blank lines or stray CRs are trimmed
    // away.
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (const QString word = QString::fromUtf8(line).trimmed(); !word.isEmpty())
                added_ << word;
    added_.removeDuplicates();
    return added_;
}

std::function<std::unique_ptr<Hunspell>()> SpellChecker::reader() const
{
    const QString base = installed().value(language_);
    if (base.isEmpty())
        return {};
    const QByteArray aff = QFile::encodeName(base + QStringLiteral(".aff"));
    const QByteArray dic = QFile::encodeName(base + QStringLiteral(".dic"));
    // The callable holds only the two file names, so it can run on another thread without touching
    // this object.
    return [aff, dic] { return std::make_unique<Hunspell>(aff.constData(), dic.constData()); };
}

void SpellChecker::preload()
{
    // Does nothing once a dictionary is read or while a read is under way.
    if (loaded_ || reading_.valid())
        return;
    if (auto read = reader())
        reading_ = std::async(std::launch::async, std::move(read));
}

Hunspell *SpellChecker::dictionary()
{
    if (loaded_)
        return hunspell_.get();
    // Set before reading, so a dictionary that fails to load is not tried again until setLanguage.
    loaded_ = true;
    if (reading_.valid()) {
        // get() can be called once; reading_ is no longer valid afterwards.
        hunspell_ = reading_.get();  // waits for the rest of a preload, if any is left
    } else if (auto read = reader()) {
        hunspell_ = read();
    }
    if (!hunspell_)
        return nullptr;
    encoding_ = QByteArray::fromStdString(hunspell_->get_dict_encoding());
    if (!QStringEncoder(encoding_.constData()).isValid())
        encoding_ = "ISO-8859-1";  // the dictionaries' own default
    // The user's words go into whichever dictionary is read; a word its encoding cannot write is
    // left out.
    for (const QString &word : added())
        if (const QByteArray bytes = encode(word); !bytes.isEmpty())
            hunspell_->add(bytes.toStdString());
    return hunspell_.get();
}

QByteArray SpellChecker::encode(QStringView word) const
{
    QStringEncoder encoder(encoding_.constData());
    QByteArray bytes = encoder(word);
    // A word the dictionary's characters cannot write is not one of its language.
    return encoder.hasError() ? QByteArray() : bytes;
}

QString SpellChecker::decode(const std::string &bytes) const
{
    QStringDecoder decoder(encoding_.constData());
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool SpellChecker::isCorrect(QStringView word)
{
    if (language_.isEmpty() || word.isEmpty())
        return true;
    const QString plain = plainApostrophes(word);
    if (ignored_.contains(plain))
        return true;
    // A cached answer skips encoding and lookup.
    if (const auto known = answers_.constFind(plain); known != answers_.cend())
        return *known;
    bool right = true;
    // A word the dictionary's encoding cannot write, or a missing dictionary, counts as right.
    if (Hunspell *h = dictionary())
        if (const QByteArray bytes = encode(plain); !bytes.isEmpty())
            right = h->spell(bytes.toStdString());
    // At the limit the whole cache is dropped rather than trimmed.
    if (answers_.size() >= kMaxAnswers)
        answers_.clear();
    answers_.insert(plain, right);
    return right;
}

QStringList SpellChecker::suggestions(QStringView word, int max)
{
    QStringList out;
    Hunspell *h = language_.isEmpty() ? nullptr : dictionary();
    const QByteArray bytes = h ? encode(plainApostrophes(word)) : QByteArray();
    // Returns nothing with no language, no dictionary, or a word that cannot be encoded.
    if (bytes.isEmpty())
        return out;
    for (const std::string &s : h->suggest(bytes.toStdString())) {
        const QString way = decode(s);
        // Suggestions that decode to empty or repeat are dropped, and the loop stops at max.
        if (!way.isEmpty() && !out.contains(way))
            out << way;
        if (out.size() >= max)
            break;
    }
    return out;
}

void SpellChecker::ignore(const QString &word)
{
    ignored_.insert(plainApostrophes(word));
    changed();
}

void SpellChecker::addToDictionary(const QString &word)
{
    const QString plain = plainApostrophes(word).trimmed();
    if (plain.isEmpty() || added().contains(plain))
        return;
    added_ << plain;
    // If the dictionary is not read yet, dictionary() adds the word from added_ when it is.
    if (hunspell_)
        if (const QByteArray bytes = encode(plain); !bytes.isEmpty())
            hunspell_->add(bytes.toStdString());
    // The answers reset before the file is written, so the word counts as right this session even
    // if saving fails.
    changed();
    QDir().mkpath(QFileInfo(wordListFile()).absolutePath());
    // The whole list is rewritten each time, readable and writable by the owner only.
    saveFileWhole(wordListFile(), added_.join(u'\n').toUtf8() + '\n',
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void SpellChecker::changed()
{
    answers_.clear();
    ++generation_;
}
