/*
 * Presents a shared, read-only date tree as a Qt item model beneath one extra top node. Each node
 * is encoded in the index's internal id: 0 for the top node and n + 1 for the tree's node n. index
 * walks down through childrenOf, parent walks up through each node's stored parent and row, and
 * data resolves text and picture from the id alone. Only the top node carries its own picture
 * index; every tree node reports picture 0.
 */
#include "launcher/planner/ui/datetreemodel.h"

DateTreeModel::DateTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void DateTreeModel::setImages(const QList<QIcon> &images)
{
    images_ = images;
}

void DateTreeModel::fill(const QString &top, int image,
                         std::shared_ptr<const dayfills::DateTree> tree)
{
    beginResetModel();
    // The top node exists even with a null tree: childrenOf then returns the empty none_, so the
    // top shows with no children, as in the window's first placeholder fill.
    hasTop_ = true;
    top_ = top;
    topImage_ = image;
    tree_ = std::move(tree);
    format_ = plannerdates::Formatter();
    endResetModel();
}

void DateTreeModel::clear()
{
    beginResetModel();
    hasTop_ = false;
    tree_.reset();
    endResetModel();
}

const QList<int> &DateTreeModel::childrenOf(quintptr id) const
{
    if (!tree_)
        return none_;
    // The top node's children are the years; any other node's children are read from its entry in
    // the tree.
    return id == 0 ? tree_->years : tree_->nodes[id - 1].children;
}

QModelIndex DateTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row == 0 && hasTop_ ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const QList<int> &children = childrenOf(parent.internalId());
    if (row >= children.size())
        return {};
    return createIndex(row, 0, quintptr(children[row]) + 1);
}

QModelIndex DateTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // A parent of -1 marks a year, whose parent is the top node at row 0.
    const int up = tree_->nodes[child.internalId() - 1].parent;
    if (up < 0)
        return createIndex(0, 0, quintptr(0));
    // The parent's row among its siblings is taken from its stored row, so no search of the
    // sibling list is needed.
    return createIndex(tree_->nodes[up].row, 0, quintptr(up) + 1);
}

int DateTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return hasTop_ ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    return int(childrenOf(parent.internalId()).size());
}

int DateTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QString DateTreeModel::text(quintptr id) const
{
    if (id == 0)
        return top_;
    const dayfills::DateNode &n = tree_->nodes[id - 1];
    return n.level == dayfills::DateNode::Day ? format_.shortDate(n.day) : n.text;
}

int DateTreeModel::image(quintptr id) const
{
    return id == 0 ? topImage_ : 0;
}

QVariant DateTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const quintptr id = index.internalId();
    switch (role) {
    case Qt::DisplayRole: return text(id);
    case Qt::DecorationRole:
        // An image index past the list gives no decoration rather than an out-of-range read.
        return image(id) < images_.size() ? QVariant(images_[image(id)]) : QVariant();
    case ImageIndexRole: return image(id);
    default: return {};
    }
}
