#pragma once
// Remembers a window's size and place in an ini file (section "Values", keys Width,
// Height, Left, Top). A missing file or key gives the window's own size and a centred
// place. A stored place that is not wholly on a screen gives the nearest one that is;
// the file keeps what it holds until the place is saved again.
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

class TPosition {
public:
    explicit TPosition(QString iniPath) : path_(std::move(iniPath)) {}
    // Sets the window's outer size, then its place, from the file.
    // screens: the areas the window must lie on (the screen's own by default).
    void restore(QWidget *window, const QSize &screen) const;
    void restore(QWidget *window, const QSize &screen, const QList<QRect> &screens) const;
    // Writes the window's outer size and place, creating the file's folder where it is
    // missing; other sections of the file (the hot key's) are kept. Throws AppError
    // ("Cannot create file %s") when it cannot be written.
    void save(const QWidget *window) const;
    QString path() const { return path_; }

private:
    QString path_;
};

// The text of an ini file with its section [name] (any letter case) made of these lines,
// each ending in CR LF; every other section stays as it is, and a missing section is
// added at the end.
QByteArray withIniSection(const QByteArray &file, const QByteArray &name, const QByteArray &lines);
// Writes the section [name] of the ini file at path with these lines (withIniSection),
// the file's folder made where it is missing and the file the owner's alone. Throws
// AppError ("Cannot create file %s") when the file is there but cannot be read, or
// cannot be written; it is then left as it was.
void saveIniSection(const QString &path, const QByteArray &name, const QByteArray &lines);
