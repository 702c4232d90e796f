#pragma once
// The user file "Tarn077.usr": an ini file whose section "Pass" holds one password value
// per user name. Such files come from Windows, edited by hand or by other programs, so
// they are read and written as the Windows profile functions do:
// - a file that begins with a UTF-16 byte-order mark (either byte order) is UTF-16 and
//   is written back so; any other file is 8-bit text, and a UTF-8 byte-order mark is
//   part of its first line (a header behind it is no header);
// - sections and keys are matched without regard to case, and only the first section
//   of a name counts, for reading and for writing;
// - blanks around a section name, a key or a value are no part of it, and a value in
//   double or in single quotes is read without them; a line without "=" is no key.
// Writing changes one line, or adds one after the section's last line (adding the
// section at the end of the file); every other line keeps its bytes and its line end.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class UserFile {
public:
    static QString fileName(const QString &folder);  // folder + "Tarn077.usr"
    static const QString kSection;                   // "Pass"

    // Reads the file; a missing file is an empty one. Throws "Cannot open file %s" when
    // it exists but cannot be read.
    static UserFile load(const QString &path);
    static UserFile fromBytes(const QByteArray &bytes);

    // The key's value in the first section of that name; nullopt when absent.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the key's line in the first section of that name, or adds one after the
    // section's last line (adding the section at the end of the file when there is none).
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray toBytes() const;
    // Writes through a temporary file, readable by its owner alone; throws
    // "Unable to write to %s".
    void save(const QString &path) const;

private:
    enum class Encoding { Bytes, Utf16LE, Utf16BE };
    // A line in the file's own encoding, and the line end that followed it (empty for a
    // last line that has none).
    struct Line {
        QByteArray text;
        QByteArray end;
    };
    struct Place {
        qsizetype header = -1;  // the section's header line
        qsizetype end = -1;     // after the section's last line that is not blank
        qsizetype key = -1;     // the key's line
        QString value;
    };

    int unitSize() const;  // bytes per character unit: 1, or 2 in UTF-16
    char16_t unitAt(QByteArrayView text, qsizetype i) const;
    QString decode(QByteArrayView text) const;
    QByteArray encode(const QString &text) const;
    Place locate(const QString &section, const QString &key) const;
    QByteArray nameOf(const QByteArray &keyLine) const;
    QByteArray lineEnd() const;
    void insert(qsizetype at, const QString &text);

    Encoding encoding_ = Encoding::Bytes;
    QByteArray bom_;  // a UTF-16 file's byte-order mark
    QList<Line> lines_;
    QByteArray tail_;  // the odd last byte of a UTF-16 file
};
