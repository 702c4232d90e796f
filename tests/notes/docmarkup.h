#pragma once
// A compact, readable picture of a document for assertions: paragraphs joined by "\n",
// "<c>", "<r>", "<j>" before centred, right and justified paragraphs, and formatted
// runs as "{attrs:text}" where attrs name what differs from the document's font:
// b i u s ^ _ (raised, lowered), #rrggbb, F=family, Npt. A line break shows as "|".
#include <QRegularExpression>
#include <QString>

#include <ostream>

class QTextDocument;

QString docMarkup(const QTextDocument &doc);

// The text with every run of white space made one space, and none at either end.
inline QString collapseSpaces(QString s)
{
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Lets test failures show texts readably.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
