#pragma once
// The planner's tree of dated days as a model over the day file's date tree: one top
// node, the user, over the years, months and days. Day nodes are written as short dates
// only when the view asks for them, so a refill costs what is shown, not every day.
#include "launcher/planner/core/dayfills.h"
#include "launcher/planner/core/plannerdates.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <memory>

class DateTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int ImageIndexRole = Qt::UserRole + 1;

    explicit DateTreeModel(QObject *parent = nullptr);

    void setImages(const QList<QIcon> &images);
    // The top node with this text and image and, below it, the dates of the tree.
    void fill(const QString &top, int image, std::shared_ptr<const dayfills::DateTree> tree);
    // No node at all.
    void clear();
    QModelIndex topIndex() const { return index(0, 0); }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // Node ids in the indexes: 0 the top node, n + 1 the tree's node n.
    const QList<int> &childrenOf(quintptr id) const;
    QString text(quintptr id) const;
    int image(quintptr id) const;

    bool hasTop_ = false;
    QString top_;
    int topImage_ = 0;
    std::shared_ptr<const dayfills::DateTree> tree_;
    QList<int> none_;
    QList<QIcon> images_;
    plannerdates::Formatter format_;
};
