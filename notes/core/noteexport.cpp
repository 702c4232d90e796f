/*
 * Exports a QTextDocument in the format named by the path's extension. The bytes are built in
 * memory first and then written with saveFileWhole.
 */
#include "notes/core/noteexport.h"

#include "platform/core/apperror.h"
#include "platform/core/savefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace {
QByteArray pdf(const QTextDocument &doc, const QString &title)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Jotterly"));
        // Printing lays out a copy for the page; the note itself is not touched.
        doc.print(&writer);
    }
    return out.data();
}

QByteArray odt(const QTextDocument &doc, const QString &path)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&out, "odf");
    if (!writer.write(&doc))
        throw AppError::cannotCreate(path);
    return out.data();
}
}  // namespace

void exportNote(const QTextDocument &doc, const QString &path)
{
    // Lowercased, so "Note.PDF" exports as PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == u"pdf")
        bytes = pdf(doc, QFileInfo(path).completeBaseName());
    else if (suffix == u"odt")
        bytes = odt(doc, path);
    else if (suffix == u"html" || suffix == u"htm")
        bytes = doc.toHtml().toUtf8();
    else if (suffix == u"md")
        bytes = doc.toMarkdown().toUtf8();
    else
        bytes = doc.toPlainText().toUtf8();
    saveFileWhole(path, bytes);
}
