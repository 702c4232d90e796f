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
    // missing. Throws AppError ("Cannot create file %s") when it cannot be written.
    void save(const QWidget *window) const;
    QString path() const { return path_; }

private:
    QString path_;
};
