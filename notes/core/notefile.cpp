#include "notes/core/notefile.h"

#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "platform/core/apperror.h"
#include "platform/core/cp1252.h"
#include "platform/core/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

bool loadNote(const QString &path, QTextDocument *doc, const RtfProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    // Mapping a large file saves copying it; a file that cannot be mapped is read.
    QByteArray read;
    QByteArrayView bytes;
    if (uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        bytes = QByteArrayView(mapped, file.size());
    } else {
        read = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw AppError(QCoreApplication::translate("AppError", "Failed to Load Stream"));
        bytes = read;
    }
    // Loading is not an edit: no undo history for it, and the editor lays the text out
    // once at the end instead of after every run.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    bool cancelled = false;
    if (!readRtf(bytes, doc, progress, &cancelled)) {
        QTextCursor cursor(doc);
        cursor.insertText(decodeFileText(bytes));
    }
    if (cancelled)
        doc->clear();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    return !cancelled;
}

void saveNote(const QString &path, const QTextDocument &doc)
{
    saveFileWhole(path, writeRtf(doc));
}

QString noteCaption(const QString &path)
{
    const qsizetype cut = std::max(
        {path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))});
    return path.mid(cut + 1);
}
