#pragma once
// What LibreOffice makes of an RTF file, read from the flat OpenDocument file it converts
// it to: the text and the parts of a document that a save must keep.
#include <QString>
#include <QStringList>

struct OfficeView {
    QString text;         // paragraphs, footnotes among them, each ended by "\n"
    int pictures = 0;     // frames drawn in the text
    int merged = 0;       // table cells spanning more than one column or row
    int bordered = 0;     // table cells with a border
    int shaded = 0;       // table cells with a background colour
    QStringList marks;    // per list paragraph "level:mark", the mark a bullet or a number format
    int rightToLeft = 0;  // paragraphs written right to left
    int pageBreaks = 0;   // paragraphs that begin a new page

    // Everything but the text, one line, for comparisons that print readably.
    QString parts() const;
};

// Reads a LibreOffice flat OpenDocument text (.fodt).
OfficeView readOfficeView(const QByteArray &fodt);

// Converts files to .fodt in outDir with one LibreOffice run; false when it did not run
// to its end. soffice is the program's path; profile a folder for its settings.
bool convertWithOffice(const QString &soffice, const QStringList &files, const QString &outDir,
                       const QString &profile);
