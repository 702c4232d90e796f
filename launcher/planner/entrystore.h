#pragma once
// The planner's copy of one user's day file: every line in the file's order (ascending,
// letters folded), each line's key found by binary search. Shown days are merged into
// it cell by cell and the whole store is written back.
#include <QByteArray>
#include <QList>
#include <QString>

class EntryStore {
public:
    // Replaces the store with the day file's lines, sorted; a missing file empties it.
    void reload(const QString &path);
    void setLines(QList<QByteArray> lines);
    const QList<QByteArray> &lines() const { return lines_; }

    // The index of the line with this key, or -1.
    qsizetype find(QByteArrayView key) const;
    QString entryText(qsizetype index) const;

    // Merges one cell into the store: an empty cell removes its entry, a changed text
    // replaces the line (dropping its done mark), an unchanged one keeps it, a new one is
    // added in order.
    void merge(const QByteArray &key, const QString &cellText);
    // Sets or removes the done mark of the line with this key; false when there is none.
    bool toggleDone(QByteArrayView key);

    void write(const QString &path) const;

private:
    qsizetype lowerBound(QByteArrayView key) const;
    void keepInOrder(qsizetype index);

    QList<QByteArray> lines_;
};
