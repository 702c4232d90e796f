#pragma once
// The user file "Tarn077.usr": an ini file whose section "Pass" holds one password value
// per user name. Sections and names are matched without regard to case, blanks around
// names and values are no part of them, and a value in double quotes is read without
// them. Writing changes one line and leaves every other line as it was.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class UserFile {
public:
    static QString fileName(const QString &folder);  // folder + "Tarn077.usr"

    // Reads the file; a missing file is an empty one. Throws "Cannot open file %s" when
    // it exists but cannot be read.
    static UserFile load(const QString &path);
    static UserFile fromBytes(const QByteArray &bytes);

    // The value of a name in any section "Pass", the first found; nullopt when absent.
    std::optional<QString> value(const QString &name) const;
    // Replaces the name's line, or adds one at the end of the first section "Pass"
    // (adding the section at the end of the file when there is none).
    void setValue(const QString &name, const QString &value);

    QByteArray toBytes() const;
    // Writes through a temporary file, readable by its owner alone; throws
    // "Unable to write to %s".
    void save(const QString &path) const;

private:
    struct Found {
        qsizetype line = -1;
        QString value;
    };
    Found find(const QString &name) const;
    qsizetype endOfFirstSection() const;

    QList<QByteArray> lines_;
};
