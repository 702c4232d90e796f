#pragma once
// Text and list marks as the RTF writer puts them in a file.
#include <QByteArray>
#include <QString>

class QTextListFormat;

// Appends the text with RTF's special characters escaped; characters outside ASCII as
// \uN with their Windows-1252 fallback, tabs and line breaks as their control words.
void rtfEscape(QStringView text, QByteArray &out);

// The bullet a list shows: the document's own, else the one of its style.
QString listBullet(const QTextListFormat &f);

// One \listlevel group of the list table: the level's numbering or bullet, where its
// number starts and its indent.
QByteArray rtfListLevel(const QTextListFormat &f, int level);
