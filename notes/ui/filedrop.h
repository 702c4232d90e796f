#pragma once
// Files dropped on the frame, or on a note, open as notes of their own: RTF and text
// files (by their content type). Anything else dropped on a note (text from another
// program) is left to the note, which inserts it.
#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

class FileDrop : public QObject {
    Q_OBJECT
public:
    // Takes drops on target for open.
    FileDrop(QWidget *target, std::function<void(const QStringList &)> open);

    // The local RTF and text files among the dropped URLs.
    static QStringList notesIn(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QStringList &)> open_;
};
