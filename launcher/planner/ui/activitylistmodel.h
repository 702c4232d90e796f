#pragma once
// The planner's list of one day's activities as a model: caption, date, hour and kind
// in four columns, with the activity's picture and its done state. Captions may be edited
// in place, which changes only the list. Sorting keeps equal rows in the order filled.
#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>

class ActivityListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    static constexpr int StateIndexRole = Qt::UserRole + 2;

    struct Row {
        QString texts[4];  // caption, date, hour, kind
        int image = 0;
        int state = 0;
    };

    // Columns "Activity", "Date", "Hour" and "Kind".
    explicit ActivityListModel(QObject *parent = nullptr);

    // Pictures by image index; a row shows its state picture before its image.
    void setImages(const QList<QIcon> &images);
    void fill(QList<Row> rows);
    void clear() { fill({}); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool before(const Row &a, const Row &b) const;
    void sortRows();
    QIcon icon(int state, int image) const;

    QList<Row> rows_;
    QList<QIcon> images_;
    mutable QHash<int, QIcon> icons_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
