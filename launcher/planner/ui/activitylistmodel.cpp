/*
 * Holds activity rows as a flat four-column table for a Qt view. The first column also carries an
 * icon that joins a row's state picture and activity picture, and two custom roles expose the raw
 * image and state indexes. fill replaces every row with a model reset, while sort and caption
 * edits reorder the rows in place and move persistent indexes along with them. Sorting compares
 * the text of one column, and the chosen column and order are kept, so later fills and caption
 * edits are sorted the same way without another call.
 */
#include "launcher/planner/ui/activitylistmodel.h"

#include "platform/core/pixmaps.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {
// The column count the table reports and the bound that data, setData and sortRows check against;
// Row::texts holds one string per column.
constexpr int kColumns = 4;
}  // namespace

ActivityListModel::ActivityListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ActivityListModel::setImages(const QList<QIcon> &images)
{
    // The cached joined icons were drawn from the old pictures, so they are dropped and icon()
    // redraws them on demand.
    images_ = images;
    icons_.clear();
}

void ActivityListModel::fill(QList<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    // A stable sort done inside the reset, so the view never sees the unsorted rows and equal rows
    // keep their filled order; until sort is first called sortColumn_ is -1 and the rows stay as
    // given.
    if (sortColumn_ >= 0)
        std::stable_sort(rows_.begin(), rows_.end(),
                         [this](const Row &a, const Row &b) { return before(a, b); });
    endResetModel();
}

int ActivityListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table, so only the invisible root has rows or columns.
    return parent.isValid() ? 0 : int(rows_.size());
}

int ActivityListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QIcon ActivityListModel::icon(int state, int image) const
{
    // The state box stands before the activity's picture, as one icon.
    const int key = state * 256 + image;
    // One cache entry per state and image pair: state 1 with image 3 gives key 1 * 256 + 3 = 259.
    auto it = icons_.constFind(key);
    if (it != icons_.cend())
        return *it;
    // The left 16 pixels take the state picture and the right 16 the activity's picture; an index
    // past the list leaves that half as blankPixmap made it.
    QPixmap both = blankPixmap(32, 16);
    QPainter p(&both);
    if (state < images_.size())
        p.drawPixmap(0, 0, images_[state].pixmap(16, 16));
    if (image < images_.size())
        p.drawPixmap(16, 0, images_[image].pixmap(16, 16));
    p.end();
    // Stored through the mutable hash, so data(), a const method, draws each pair only once until
    // setImages clears the cache.
    return icons_[key] = QIcon(both);
}

QVariant ActivityListModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another row count or column count give no data rather than an out-of-range
    // read.
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= kColumns)
        return {};
    const Row &row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return row.texts[index.column()];
    case Qt::DecorationRole:
        // Only the first column has an icon, and none at all until setImages has supplied a
        // non-empty list.
        return index.column() == 0 && !images_.isEmpty() ? QVariant(icon(row.state, row.image))
                                                         : QVariant();
    case ImageIndexRole: return index.column() == 0 ? QVariant(row.image) : QVariant();
    case StateIndexRole: return index.column() == 0 ? QVariant(row.state) : QVariant();
    default: return {};
    }
}

bool ActivityListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only captions can be edited, matching flags(); edits to any other column or role are
    // refused.
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0)
        return false;
    rows_[index.row()].texts[0] = value.toString();
    Q_EMIT dataChanged(index, index);
    // While the list is sorted by caption, the edited row may now be out of place, so the rows are
    // sorted again and persistent indexes follow the row.
    if (sortColumn_ == 0)
        sortRows();
    return true;
}

Qt::ItemFlags ActivityListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ActivityListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const titles[kColumns] = {QT_TRANSLATE_NOOP("TMainFormer", "Activity"),
                                                 QT_TRANSLATE_NOOP("TMainFormer", "Date"),
                                                 QT_TRANSLATE_NOOP("TMainFormer", "Hour"),
                                                 QT_TRANSLATE_NOOP("TMainFormer", "Kind")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < kColumns)
        return QCoreApplication::translate("TMainFormer", titles[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ActivityListModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    sortRows();
}

bool ActivityListModel::before(const Row &a, const Row &b) const
{
    // QString::compare is case-sensitive here; descending only flips the sign test, so equal texts
    // compare neither way and keep their stable order.
    const int c = a.texts[sortColumn_].compare(b.texts[sortColumn_]);
    return sortOrder_ == Qt::AscendingOrder ? c < 0 : c > 0;
}

void ActivityListModel::sortRows()
{
    // No column chosen yet (-1) or one out of range leaves the rows as they are, and no layout
    // signals are emitted.
    if (sortColumn_ < 0 || sortColumn_ >= kColumns)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Positions are sorted rather than rows, so the old-to-new mapping is known. For old rows [b,
    // a, c] sorted ascending, order is [1, 0, 2] and newRow is [1, 0, 2], so a persistent index on
    // old row 0 moves to row 1.
    QList<int> order(rows_.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return before(rows_[a], rows_[b]); });
    QList<Row> sorted;
    sorted.reserve(rows_.size());
    QList<int> newRow(rows_.size());
    for (int i = 0; i < order.size(); ++i) {
        sorted.append(rows_[order[i]]);
        newRow[order[i]] = i;
    }
    rows_ = std::move(sorted);
    // Persistent indexes must be remapped between layoutAboutToBeChanged and layoutChanged;
    // index() already reads the sorted rows_ here, but only its row and column are used.
    const QModelIndexList old = persistentIndexList();
    QModelIndexList now;
    now.reserve(old.size());
    for (const QModelIndex &i : old)
        now.append(index(newRow[i.row()], i.column()));
    changePersistentIndexList(old, now);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
