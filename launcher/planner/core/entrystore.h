#pragma once
// The planner's copy of one user's day file: every line in the file's order (ascending,
// letters folded), each line's key found by binary search. Shown days are merged into
// it cell by cell and the whole store is written back. The lines are views into the
// bytes read or written, which the store keeps; it reads the file again only when the
// file changed, and writes it only when that changes the file.
#include "launcher/planner/core/dayfilecache.h"
#include "launcher/planner/core/entryline.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class EntryStore {
public:
    // Replaces the store with the day file's lines, sorted; a missing file empties it.
    void reload(const QString &path);
    void setLines(QList<QByteArray> lines);
    const entryline::LineViews &lines() const { return lines_; }
    // The day file's own lines, in file order; nullptr when there is no file.
    std::shared_ptr<DayText> fileText(const QString &path) { return file_.read(path); }

    // The index of the line with this key, or -1.
    qsizetype find(QByteArrayView key) const;
    QString entryText(qsizetype index) const;

    // Merges cells into the store: an empty cell removes its entry, a changed text
    // replaces the line (dropping its done mark), an unchanged one keeps it, a new one is
    // added in order. The cells of one call belong to one day.
    struct Cell {
        QByteArray key;
        QString text;
    };
    void merge(const QList<Cell> &cells);
    void merge(const QByteArray &key, const QString &cellText) { merge({{key, cellText}}); }
    // Sets or removes the done mark of the line with this key; false when there is none.
    bool toggleDone(QByteArrayView key);

    // Writes the store to the file, unless the file holds exactly these lines already.
    void write(const QString &path);

private:
    qsizetype lowerBound(QByteArrayView key) const;
    QByteArrayView keep(const QByteArray &line);
    bool keepInOrder(qsizetype index);
    void aboutToChange();
    QList<QByteArrayView> pieces() const;

    DayFileCache file_;
    // The bytes the lines point into: the file as read, then lines made since, each
    // followed by CR LF as in the file, so that runs of lines are written as they lie.
    QList<QByteArray> buffers_;
    entryline::LineViews lines_;
    // What the tree and the list need of the lines, kept up to date while known.
    std::optional<dayfills::DayIndex> index_;
    std::shared_ptr<const dayfills::DateTree> tree_;
    // The text whose file the lines are exactly, while nothing changed them.
    std::shared_ptr<DayText> base_;
    QString basePath_;
};
