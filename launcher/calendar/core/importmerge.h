#pragma once
// Puts imported calendar items into a user's day-file lines. An item that this user's
// planner wrote updates its own cell (and leaves the cell it was moved from, when that
// still holds its text); any other item goes to its start hour's cell. A cell that holds
// other text keeps it and gets the item's text beside it, " / " between, so nothing that
// was there is lost; a cell that holds the text already is left alone, so reading the
// same file twice changes nothing the second time.
#include "launcher/calendar/core/icsimport.h"

#include <QByteArray>
#include <QList>

namespace importmerge {
inline constexpr char kJoin[] = " / ";

struct Counts {
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    int joined = 0;
    int moved = 0;
    bool changed() const { return added + updated + joined + moved > 0; }
};

// lines: a day file's lines (any order); changed in place.
Counts merge(QList<QByteArray> &lines, const QList<icsimport::Placement> &placements);

// The line of a cell; a text ending in "#" that is not done gets a blank after it, so
// the "#" is not read back as the done mark.
QByteArray lineFor(const QByteArray &key, const QString &text, bool done);

// Whether a cell's text holds this text, alone or as one of its joined parts.
bool holds(const QString &cell, const QString &text);
}  // namespace importmerge
