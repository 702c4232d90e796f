// rtf-text FILE: loads a note file exactly as a note window does and prints its plain
// text as UTF-8. Exit status 1 with the error message when the file cannot be read.
#include "notes/core/notefile.h"
#include "platform/core/apperror.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    // Reading fills a text document and lays nothing out, so no screen or window
    // system is needed; the note's fonts are only names here.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: rtf-text FILE\n", stderr);
        return 2;
    }
    QTextDocument doc;
    try {
        loadNote(QFile::decodeName(argv[1]), &doc);
    } catch (const AppError &e) {
        std::fprintf(stderr, "%s.\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    // Paragraph by paragraph: the same text as the whole at once, without a second copy.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        line.replace(QChar::LineSeparator, QLatin1Char('\n'))
            .replace(QChar::Nbsp, QLatin1Char(' '));
        const QByteArray text = line.toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
