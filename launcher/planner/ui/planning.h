#pragma once
// The planning grid: one day of one user's plans, four activity kinds by twelve hours.
// It keeps the user's day file in an entry store, merges the shown day into it, fills the
// planner's tree with the dated days and its list with one day's activities, and sets
// or removes an activity's done mark.
#include "launcher/planner/ui/activitylistmodel.h"
#include "launcher/planner/ui/datetreemodel.h"
#include "launcher/planner/core/entrystore.h"

#include "platform/core/clocksource.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTableWidget>

class QTreeView;

class TPlanning : public QTableWidget {
    Q_OBJECT
public:
    // Item data of the linked views: the image index and, in the list, the state index.
    static constexpr int ImageIndexRole = DateTreeModel::ImageIndexRole;
    static constexpr int StateIndexRole = ActivityListModel::StateIndexRole;
    static_assert(ImageIndexRole == ActivityListModel::ImageIndexRole);

    // Path is the folder followed by a separator; the grid date is the day given.
    explicit TPlanning(QWidget *owner = nullptr, const QString &folder = QDir::currentPath(),
                       QDate today = clocksource::now().date());
    ~TPlanning() override;

    // Where a failure of the end step is told: the error box, or the error output when
    // nobody may be there to close a box (the session is ending).
    enum class EndReport { Box, ErrorOutput };
    // The end of the program, before any window goes: the day on show is saved.
    void End(EndReport report);

    int Year() const { return date_.year(); }
    int Month() const { return date_.month(); }
    int Day() const { return date_.day(); }
    // Values below 1, beyond the month or year, or equal to the present part are ignored;
    // an impossible date raises "Invalid argument to date encode" and keeps the date.
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    QDate date() const { return date_; }
    // Year, month and day in one step.
    void setDate(QDate date);

    QString User() const { return user_; }
    void setUser(const QString &user) { user_ = user; }
    QString Pass() const { return pass_; }
    void setPass(const QString &pass) { pass_ = pass; }
    bool Authentication() const { return authentication_; }
    void setAuthentication(bool on) { authentication_ = on; }
    QString Path() const { return path_; }
    void setPath(const QString &path) { path_ = path; }

    // The linked views show models of the grid's own, set on them when linked.
    QTreeView *TreeView() const { return treeView_; }
    void setTreeView(QTreeView *view);
    QTreeView *ListView() const { return listView_; }
    void setListView(QTreeView *view);
    DateTreeModel *treeModel() const;
    ActivityListModel *listModel() const;
    // The pictures the linked views show by image index.
    void setTreeImages(const QList<QIcon> &images);
    void setListImages(const QList<QIcon> &images);

    QStringList ColList() const { return colList_; }
    void setColList(const QStringList &titles);
    QStringList RowList() const { return rowList_; }
    void setRowList(const QStringList &titles);

    const EntryStore &store() const { return store_; }

    virtual void LoadDay();
    virtual void ClearDay();
    // Writes the cells changed since the day was shown into the day file as it is now:
    // a cell changed only in the file (by the calendar synchronisation) takes the file's
    // text, and one changed in both keeps the file's text with the typed one beside it.
    // The grid then shows the day as the file holds it.
    virtual void SaveDay();
    virtual bool CheckUser();
    virtual void FillTree();
    virtual void FillList(const QString &dateText);
    virtual void ToggleDone();

Q_SIGNALS:
    // Cells of the shown day were changed both here and in the file; each kept both texts.
    void bothChanged(int cells);

public:
    // The keyboard leaves the grid for the window's next (or previous) control, with
    // what was typed into the current cell taken first.
    void leave(bool forward);

protected:
    void focusInEvent(QFocusEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void setupGrid();
    void writeTitles();
    void onCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    void commitEditor();
    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);
    QString dayFile() const;
    // Each cell of the shown day as the store holds it, taken as what the file holds.
    void showStoredDay(bool setCells);
    void setDateParts(int year, int month, int day);
    void report(const QString &problem);

    QDate date_;
    QString path_;
    EntryStore store_;
    QString user_;
    QString pass_;
    bool authentication_ = false;
    QTreeView *treeView_ = nullptr;
    QTreeView *listView_ = nullptr;
    QList<QIcon> treeImages_;
    QList<QIcon> listImages_;
    QStringList colList_;
    QStringList rowList_;
    // What the file held for each cell when the day was last shown or saved: a cell
    // still holding it was not changed here.
    QHash<QByteArray, QString> shown_;
    class CellDelegate *delegate_ = nullptr;
};
