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
// A cell changed in two places keeps both texts: the one already kept (the server's, or
// the day file's) first, the other beside it, unless the first holds it already.
QString joined(const QString &kept, const QString &other);
// The text of a cell that was `before` and became `first` in one place and `second` in
// another (empty: no entry): a change made in one place only stands, an entry removed in
// one place and changed in the other stays, and two different changes are joined with
// the first text first. *both tells whether that joining happened.
QString reconcile(const QString &before, const QString &first, const QString &second,
                  bool *both);
}  // namespace importmerge
