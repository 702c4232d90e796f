#pragma once
// Reads the lines of a fixed-length text file: a line runs up to the next CR, which
// is passed with one LF after it; a lone LF belongs to the line; Ctrl-Z or the end of
// the data ends the file and every further line is empty. Lines are kept as bytes.
#include <QByteArray>
#include <QList>

QList<QByteArray> readFixedLines(QByteArrayView data, int count);
