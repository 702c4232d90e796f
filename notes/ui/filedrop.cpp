/*
 * Filters drag and drop events on a target widget. A drag carrying local RTF or plain-text files
 * is accepted as a copy, and a drop hands its file paths to the open callback. Any other drag
 * falls through to the target's own handling.
 */
#include "notes/ui/filedrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>
#include <QWidget>

FileDrop::FileDrop(QWidget *target, std::function<void(const QStringList &)> open)
    : QObject(target), open_(std::move(open))
{
    // The widget must accept drops, or the drag events this filter watches never reach it. Being
    // the target's child, the filter lives exactly as long as the target.
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QStringList FileDrop::notesIn(const QMimeData *data)
{
    QStringList out;
    if (!data || !data->hasUrls())
        return out;
    const QMimeDatabase types;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Folders and paths that do not exist are skipped.
        if (!QFileInfo(path).isFile())
            continue;
        const QMimeType type = types.mimeTypeForFile(path);
        // inherits also admits subtypes of text/plain. The type is judged from both the file's
        // name and its content.
        if (type.inherits(QStringLiteral("text/plain")) || type.inherits(QStringLiteral("text/rtf"))
            || type.inherits(QStringLiteral("application/rtf")))
            out << path;
    }
    return out;
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Breaking here without accepting leaves the drag to the target, for instance text dragged
        // from another program.
        if (notesIn(drag->mimeData()).isEmpty())
            break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = notesIn(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        open_(paths);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
