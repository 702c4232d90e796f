#pragma once
// Spelling against a dictionary installed on the system (the hunspell folders): a
// dictionary is an .aff and a .dic file of one name, such as en_US. The chosen one is
// read on the first word asked about, so nothing is paid for it before. Words the user
// added (one a line, UTF-8, "Jotterly/words" in the XDG config folder) are right in
// every language; words ignored are right until the program ends.
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <future>
#include <memory>

class Hunspell;

class SpellChecker {
public:
    // The folders searched for dictionaries, first found wins for a name.
    explicit SpellChecker(QStringList folders = systemFolders());
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // The user's own data folders' "hunspell", then the system's, and the older
    // "myspell" folders.
    static QStringList systemFolders();
    static QString wordListFile();

    // The dictionaries installed, by name, sorted.
    QStringList languages() const;
    // The chosen dictionary; empty when none is (then every word passes).
    QString language() const { return language_; }
    // Chooses a dictionary by name; one not installed (or empty) chooses none.
    void setLanguage(const QString &name);

    // Starts reading the chosen dictionary on another thread, so that the first word
    // asked about later need not wait for it.
    void preload();

    bool isCorrect(QStringView word);
    // At most max ways to write a word, best first.
    QStringList suggestions(QStringView word, int max = 5);
    // Right from now until the program ends.
    void ignore(const QString &word);
    // Right from now on, kept in the user's word list. Raises AppError "Cannot create
    // file %s" when the list cannot be written (the word is then right for this session).
    void addToDictionary(const QString &word);

    // Counts up whenever an answer may have changed: another dictionary, a word ignored
    // or added, the dictionary read.
    int generation() const { return generation_; }

private:
    const QMap<QString, QString> &installed() const;
    const QStringList &added();
    Hunspell *dictionary();
    std::function<std::unique_ptr<Hunspell>()> reader() const;
    QByteArray encode(QStringView word) const;
    QString decode(const std::string &bytes) const;
    void changed();

    QStringList folders_;
    mutable QMap<QString, QString> installed_;  // name to the path less ".aff"/".dic"
    mutable bool listed_ = false;
    QString language_;
    std::unique_ptr<Hunspell> hunspell_;
    std::future<std::unique_ptr<Hunspell>> reading_;  // a dictionary preload() reads
    bool loaded_ = false;  // the chosen dictionary was read (or found unreadable)
    QByteArray encoding_;  // the dictionary's own, for the words handed to it
    QSet<QString> ignored_;
    QStringList added_;
    bool addedRead_ = false;
    QHash<QString, bool> answers_;  // words already looked up, for this generation
    int generation_ = 0;
};
