/*
 * Shows one day of plans in a QTableWidget whose first row and first column hold titles, with a
 * line editor kept open in the current plan cell. LoadDay reloads the entry store from the user's
 * day file, copies the day's entries into the cells and records in shown_ what the file held.
 * SaveDay holds the shared change lock while it reloads the file, reconciles every cell changed
 * since then against the file's current text, merges the result, writes the file and shows the day
 * again. FillTree and FillList rebuild the linked views' models from the file's text. ToggleDone
 * maps a selected list row back to a cell key by matching its title texts. Typed text reaches the
 * items only through commitEditor, which SaveDay, leave and a change of cell call first.
 */
#include "launcher/planner/ui/planning.h"

#include "launcher/calendar/core/importmerge.h"
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/dayfills.h"
#include "launcher/planner/core/daykey.h"
#include "launcher/planner/core/daytext.h"
#include "launcher/planner/core/entryline.h"
#include "launcher/planner/core/plannerdates.h"
#include "launcher/planner/core/usercheck.h"
#include "platform/core/apperror.h"
#include "platform/core/clocksource.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {
// The editor that stands open in the current cell, framed so that the cell typing goes
// to is always in sight.
class CellEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Paints the line edit as usual, then draws a 2-pixel rectangle in the highlight colour, inset
    // by one pixel so the stroke stays inside the widget.
    void paintEvent(QPaintEvent *e) override
    {
        QLineEdit::paintEvent(e);
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};
}  // namespace

// Remembers the editor it made, so the grid can take its text before reading the cells.
// Tab in any form leaves the grid, and Escape is the window's, as in every other window.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Stores the new editor in the mutable pointer, because this method is const. Only the latest
    // editor is remembered, and only one editor is open at a time, so that is the one in the
    // current cell.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        // A plain line edit: the default one widens with its text over the next cells.
        auto *line = new CellEditor(parent);
        // Without a frame, the cell shows only its own look and the box that paintEvent draws.
        line->setFrame(false);
        editor = line;
        return editor;
    }
    // Qt installs the delegate as an event filter on each editor it creates, so this code sees the
    // editor's keys before the editor handles them.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(e);
            // The static cast depends on the constructor creating the delegate with the grid as
            // its parent.
            auto *grid = static_cast<TPlanning *>(parent());
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                // Only a plain Tab moves forward. Key_Backtab, or a Tab that arrives with Shift
                // held, moves backward.
                grid->leave(key->key() == Qt::Key_Tab
                            && !key->modifiers().testFlag(Qt::ShiftModifier));
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                // Escape is sent on to the top-level window instead of getting the delegate's
                // default handling, which would close the editor.
                QCoreApplication::sendEvent(grid->window(), e);
                return true;
            }
        }
        // Every other key, Enter included, gets the delegate's default handling.
        return QStyledItemDelegate::eventFilter(watched, e);
    }
    void updateEditorGeometry(QWidget *e, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        // The editor covers exactly the cell's rectangle, so long text scrolls inside the cell and
        // does not spread over its neighbours.
        e->setGeometry(option.rect);
    }
    // The QPointer empties itself when closePersistentEditor deletes the editor, which is why each
    // use tests it first.
    mutable QPointer<QWidget> editor;
};

namespace {
// One column of hour titles plus four activity columns.
constexpr int kColumns = 5;
// One row of column titles plus twelve hour rows.
constexpr int kRows = 13;

QStringList defaultColumnTitles()
{
    return {QCoreApplication::translate("TPlanning", " Hour"),
            QCoreApplication::translate("TPlanning", " Meetings"),
            QCoreApplication::translate("TPlanning", " Tasks"),
            QCoreApplication::translate("TPlanning", " Projects"),
            QCoreApplication::translate("TPlanning", " Phone")};
}

// r runs from 1 to 12 and gives the titles "8h-9h" (r=1) through "19h-20h" (r=12), one for each
// hour row.
QStringList defaultRowTitles()
{
    QStringList titles;
    for (int r = 1; r < kRows; ++r)
        titles << QStringLiteral("%1h-%2h").arg(r + 7).arg(r + 8);
    return titles;
}

[[noreturn]] void dateError()
{
    throw AppError(QCoreApplication::translate("TPlanning", "Invalid argument to date encode"));
}
}  // namespace

// path_ gets a separator appended. The delegate is parented to the grid, and eventFilter relies on
// that parent.
TPlanning::TPlanning(QWidget *owner, const QString &folder, QDate today)
    : QTableWidget(kRows, kColumns, owner),
      date_(today),
      path_(folder + QLatin1Char('/')),
      delegate_(new CellDelegate(this))
{
    // setupGrid must come first, because setCellText does nothing on a cell that has no item yet.
    setupGrid();
    setColList(defaultColumnTitles());
    setRowList(defaultRowTitles());
}

TPlanning::~TPlanning() = default;

void TPlanning::End(EndReport report)
{
    try {
        // Only AppError is caught here. Any other exception leaves End unhandled.
        SaveDay();
    } catch (const AppError &e) {
        // The box is shown with no parent.
        if (report == EndReport::Box)
            showErrorBox(nullptr, e.message());
        else
            qWarning("%s.", qPrintable(e.message()));
    }
}

void TPlanning::setupGrid()
{
    // 45 + 4×80 = 365 pixels wide and 13×18 = 234 pixels tall, so the whole grid fits this size
    // without scroll bars or headers.
    resize(374, 250);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 keeps the header's style-dependent minimum section size from enlarging the
    // 18-pixel rows.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(80);
    verticalHeader()->setDefaultSectionSize(18);
    // Fixed sections cannot be resized by the user.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(0, 45);
    // The hour titles fill their narrow column; show them whole rather than as "10h-…".
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = palette();
    // The cells wear the desktop's note colours, the titles its button colours.
    p.setColor(QPalette::Base, QPalette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, QPalette().color(QPalette::ToolTipText));
    setPalette(p);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab does not move between cells. It goes to focusNextPrevChild, and from there to leave.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Every cell gets an item, so item() returns null only outside the grid. cellText and
    // setCellText depend on this.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            auto *item = new QTableWidgetItem;
            // Row 0 and column 0 hold titles. With only ItemIsEnabled set, they are neither
            // editable nor selectable.
            if (c == 0 || r == 0) {
                // Title cells: drawn like the fixed cells of a grid, never edited.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(QPalette().color(QPalette::Button));
                item->setForeground(QPalette().color(QPalette::ButtonText));
            }
            setItem(r, c, item);
        }
    // The cell editor is always open in the current cell.
    connect(this, &QTableWidget::currentCellChanged, this, &TPlanning::onCurrentCellChanged);
    // The current cell starts out invalid, so this call emits currentCellChanged with previous
    // (-1, -1) and opens the first editor in the cell at row 1, column 1.
    setCurrentCell(1, 1);
}

void TPlanning::onCurrentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    // item() returns null for the previous position (-1, -1), so on the first change nothing is
    // committed.
    if (QTableWidgetItem *old = item(previousRow, previousColumn)) {
        // The text is committed before the editor is closed. Closing deletes the editor, and
        // uncommitted text would be lost with it.
        commitEditor();
        closePersistentEditor(old);
    }
    QTableWidgetItem *now = item(row, column);
    // A title cell, or no cell at all, gets no editor.
    if (!now || !(now->flags() & Qt::ItemIsEditable))
        return;
    openPersistentEditor(now);
    // Typing goes on in the new cell when the grid had the keyboard.
    const QWidget *focus = QApplication::focusWidget();
    // Focus goes to the new editor only if the grid or one of its children held it, so a cell
    // change made by code does not take the keyboard from another control.
    if (delegate_->editor && focus && (focus == this || isAncestorOf(focus)))
        delegate_->editor->setFocus();
}

// Arriving by Tab or by a click hands the keyboard on to the open editor, so typing lands in the
// current cell.
void TPlanning::focusInEvent(QFocusEvent *e)
{
    QTableWidget::focusInEvent(e);
    if (delegate_->editor && delegate_->editor->isVisible())
        delegate_->editor->setFocus();
}

bool TPlanning::focusNextPrevChild(bool next)
{
    // The grid is one stop of the window's Tab order; its cells are reached by the arrows.
    leave(next);
    // Returning true stops Qt from moving focus again after leave has done it.
    return true;
}

void TPlanning::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->ignore();  // the window's, which closes
        return;
    }
    // Other keys, such as the arrows, get the table's handling and move the current cell.
    QTableWidget::keyPressEvent(e);
}

// Walks the focus chain in the given direction, starting after the grid. If the walk comes back to
// the grid without finding a control, focus stays where it is.
void TPlanning::leave(bool forward)
{
    commitEditor();
    for (QWidget *w = forward ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The grid's own children (its editor) are skipped, and so are widgets of other windows,
        // hidden or disabled ones, and any without the TabFocus bit. StrongFocus has that bit;
        // ClickFocus alone does not.
        if (isAncestorOf(w) || w->window() != window() || !w->isVisible() || !w->isEnabled()
            || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        // The Tab reason lets the target react as it would to a Tab, for example a line edit
        // selecting all of its text.
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

// commitData makes the delegate write the editor's text into the item. With no editor open,
// nothing happens.
void TPlanning::commitEditor()
{
    if (delegate_->editor)
        commitData(delegate_->editor);
}

// Column titles go across row 0 starting at column 0, so the corner cell gets colList_[0]. Row
// titles go down column 0 starting at row 1. Surplus titles are dropped, and a title cell with no
// title keeps its old text.
void TPlanning::writeTitles()
{
    for (int c = 0; c < columnCount() && c < colList_.size(); ++c)
        setCellText(c, 0, colList_[c]);
    for (int r = 1; r < rowCount() && r - 1 < rowList_.size(); ++r)
        setCellText(0, r, rowList_[r - 1]);
}

void TPlanning::setColList(const QStringList &titles)
{
    // An empty list brings back the default titles.
    colList_ = titles.isEmpty() ? defaultColumnTitles() : titles;
    writeTitles();
}

void TPlanning::setRowList(const QStringList &titles)
{
    rowList_ = titles.isEmpty() ? defaultRowTitles() : titles;
    writeTitles();
}

// Arguments are column first, row second, the reverse of item(row, column). A position outside the
// grid returns an empty string.
QString TPlanning::cellText(int column, int row) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

// A position outside the grid is ignored.
void TPlanning::setCellText(int column, int row, const QString &text)
{
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
}

void TPlanning::setDate(QDate date)
{
    setDateParts(date.year(), date.month(), date.day());
}

void TPlanning::setDateParts(int year, int month, int day)
{
    // QDate's check covers month length and leap years. For example, (2023, 2, 29) is invalid, so
    // dateError throws and date_ stays unchanged.
    const QDate d(year, month, day);
    if (!d.isValid() || year > 9999)
        dateError();
    date_ = d;
}

void TPlanning::setYear(int year)
{
    // Setting the year from 29 February 2024 to 2023 throws, because that day does not exist in
    // 2023.
    if (year < 1 || year == Year())
        return;
    setDateParts(year, Month(), Day());
}

void TPlanning::setMonth(int month)
{
    // From 31 January, setMonth(4) throws, because April has only 30 days.
    if (month < 1 || month > 12 || month == Month())
        return;
    setDateParts(Year(), month, Day());
}

void TPlanning::setDay(int day)
{
    // The upper bound is the length of the current month.
    if (day < 1 || day > date_.daysInMonth() || day == Day())
        return;
    setDateParts(Year(), Month(), day);
}

QString TPlanning::dayFile() const
{
    return dayfile::path(path_, user_);
}

void TPlanning::setTreeView(QTreeView *view)
{
    treeView_ = view;
    // A view without a DateTreeModel gets a new one owned by the view. A null view unlinks the
    // tree, and FillTree then returns early.
    if (view && !qobject_cast<DateTreeModel *>(view->model()))
        view->setModel(new DateTreeModel(view));
    // Images set before any view was linked reach the new model here.
    setTreeImages(treeImages_);
}

void TPlanning::setListView(QTreeView *view)
{
    listView_ = view;
    if (view && !qobject_cast<ActivityListModel *>(view->model()))
        view->setModel(new ActivityListModel(view));
    setListImages(listImages_);
}

DateTreeModel *TPlanning::treeModel() const
{
    // If the view carries a model of another type, this returns null, and the fill methods do
    // nothing.
    return treeView_ ? qobject_cast<DateTreeModel *>(treeView_->model()) : nullptr;
}

ActivityListModel *TPlanning::listModel() const
{
    return listView_ ? qobject_cast<ActivityListModel *>(listView_->model()) : nullptr;
}

void TPlanning::setTreeImages(const QList<QIcon> &images)
{
    treeImages_ = images;
    if (DateTreeModel *m = treeModel())
        m->setImages(images);
}

void TPlanning::setListImages(const QList<QIcon> &images)
{
    listImages_ = images;
    if (ActivityListModel *m = listModel())
        m->setImages(images);
}

void TPlanning::LoadDay()
{
    // Cells the file does not name keep their old text. Because shown_ holds no entry for such a
    // cell, any text left in it counts as typed here at the next save.
    store_.reload(dayFile());
    showStoredDay(false);
}

void TPlanning::showStoredDay(bool setCells)
{
    // shown_ is cleared first, so a day without a key leaves it empty.
    shown_.clear();
    // A day without a key (before 1980, after 2099) has no entries.
    if (!daykey::hasKey(date_))
        return;
    // The day's text combines with a column and a row to make each cell's key in the store.
    const QByteArray day = daykey::text(date_);
    for (int c = 1; c < columnCount(); ++c)
        for (int r = 1; r < rowCount(); ++r) {
            QByteArray key = entryline::key(day, c, r);
            const qsizetype i = store_.find(key);
            // A cell absent from the store gives an empty string. With setCells true, that empties
            // the cell; with it false, the cell is left alone.
            const QString text = i >= 0 ? store_.entryText(i) : QString();
            // Loading fills the cells the file names; after a save every cell shows the file.
            if (setCells ? cellText(c, r) != text : i >= 0)
                setCellText(c, r, text);
            // Only non-empty texts are recorded. shown_.value() returns an empty string for a
            // missing key, so an empty cell and an absent one compare the same way.
            if (!text.isEmpty())
                shown_.insert(std::move(key), text);
        }
}

// Only plan cells are emptied, and shown_ is left as it was. The next SaveDay therefore treats
// each emptied cell that shown_ had text for as changed here.
void TPlanning::ClearDay()
{
    for (int c = 1; c < columnCount(); ++c)
        for (int r = 1; r < rowCount(); ++r)
            setCellText(c, r, QString());
}

void TPlanning::SaveDay()
{
    // The editor's pending text has to reach its item before the cells are compared.
    commitEditor();
    int both = 0;
    {
        // The lock covers the reload, the merge and the write together, so no other holder of the
        // change lock can write between them. Without a user, the file is neither reloaded nor
        // written, and only the store is merged.
        const std::lock_guard lock(dayfile::changeLock());
        // The file may have changed since the day was shown: the calendar's
        // synchronisation writes it from a thread of its own.
        if (!user_.isEmpty())
            store_.reload(dayFile());
        if (daykey::hasKey(date_)) {
            const QByteArray day = daykey::text(date_);
            QList<EntryStore::Cell> cells;
            for (int c = 1; c < columnCount(); ++c)
                for (int r = 1; r < rowCount(); ++r) {
                    QByteArray key = entryline::key(day, c, r);
                    const QString mine = cellText(c, r);
                    const QString before = shown_.value(key);
                    // For example, shown "call" and cell "call": the cell is skipped even if the
                    // file now holds "call back".
                    if (mine == before)
                        continue;  // not changed here: the file's text stands
                    const qsizetype i = store_.find(key);
                    bool joined = false;
                    // reconcile receives three texts: what was shown, what the file now holds, and
                    // what was typed. It sets joined when both sides changed.
                    QString text = importmerge::reconcile(
                        before, i >= 0 ? store_.entryText(i) : QString(), mine, &joined);
                    cells.append({std::move(key), std::move(text)});
                    both += joined ? 1 : 0;
                }
            // All changed cells go in one merge, and the list may be empty.
            store_.merge(cells);
            // shown_ now matches the file, so a second save with no new typing finds no cells to
            // reconcile.
            showStoredDay(true);
        }
        // A day whose cells did not change leaves the file as it is.
        if (!user_.isEmpty())
            store_.write(dayFile());
    }
    // The signal is emitted after the locked block ends, so connected slots run without the lock
    // held.
    if (both)
        Q_EMIT bothChanged(both);
}

bool TPlanning::CheckUser()
{
    // The check gets the folder, the user, the password and the authentication flag.
    return usercheck::check(path_, user_, pass_, authentication_);
}

void TPlanning::FillTree()
{
    DateTreeModel *model = treeModel();
    if (!model)
        return;
    // The model shows the dates worked out from the file's lines, once for each text of
    // the file; the view asks only for the nodes it shows.
    model->clear();
    const std::shared_ptr<DayText> text = store_.fileText(dayFile());
    // With no file text, the model is filled with a null tree and its top node is left collapsed.
    model->fill(user_, 2, text ? text->dateTree() : nullptr);
    treeView_->setExpanded(model->topIndex(), text != nullptr);
    // The problem is reported after filling, so the tree is on screen when the box appears.
    if (text)
        report(text->dateTree()->problem);
}

void TPlanning::FillList(const QString &dateText)
{
    ActivityListModel *model = listModel();
    if (!model)
        return;
    // The list is cleared first, so a missing file text leaves it empty.
    model->clear();
    const std::shared_ptr<DayText> text = store_.fileText(dayFile());
    if (!text)
        return;
    // A file out of order is listed in the order of its sorted lines.
    dayfills::DayList list;
    if (text->inOrder()) {
        // A file in order is listed through its existing index. Otherwise its lines are sorted
        // first.
        list = dayfills::dayList(text->lines(), text->index(), dateText, columnCount(), rowCount());
    } else {
        entryline::LineViews sorted = text->lines();
        dayfile::sortLines(sorted);
        list = dayfills::dayList(sorted, dateText, columnCount(), rowCount());
    }
    QList<ActivityListModel::Row> rows;
    rows.reserve(list.activities.size());
    // Each activity becomes a row: its text, the date, the hour title from column 0 of its row,
    // and the kind title from row 0 of its column. The row also gets column + 1 and 1 for done or
    // 0 otherwise. For example, column 2, row 3 gives "10h-11h", " Tasks" and 3.
    for (const dayfills::Activity &a : std::as_const(list.activities))
        rows.append({{a.text, dateText, cellText(0, a.row), cellText(a.column, 0)},
                     a.column + 1,
                     a.done ? 1 : 0});
    model->fill(std::move(rows));
    report(list.problem);
}

void TPlanning::ToggleDone()
{
    ActivityListModel *model = listModel();
    if (!model)
        return;
    // selectedIndexes holds one index for each selected cell of the list, so the smallest row
    // number is taken.
    const QModelIndexList selected = listView_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The first selected row as the list shows it.
    const int first = std::min_element(selected.cbegin(), selected.cend(),
                                       [](const QModelIndex &a, const QModelIndex &b) {
                                           return a.row() < b.row();
                                       })
                          ->row();
    // List columns 1 to 3 hold the date, the hour title and the kind title, as FillList wrote
    // them.
    const QString dateText = model->index(first, 1).data().toString();
    const QString hour = model->index(first, 2).data().toString();
    const QString kind = model->index(first, 3).data().toString();
    int row = 0;
    int column = 0;
    // The last row whose title matches wins. With no match, row stays 0, which is the title row;
    // the same holds for column.
    for (int r = 1; r < rowCount(); ++r)
        if (cellText(0, r) == hour)
            row = r;
    for (int c = 1; c < columnCount(); ++c)
        if (cellText(c, 0) == kind)
            column = c;
    const QDate date = plannerdates::parseShortDate(dateText);
    {
        const std::lock_guard lock(dayfile::changeLock());
        // The toggle works on the file as it is now, reloaded under the lock.
        store_.reload(dayFile());
        // When the date has no key, or toggleDone reports false, nothing is written and the list
        // is not refreshed.
        if (!daykey::hasKey(date)
            || !store_.toggleDone(entryline::key(daykey::text(date), column, row)))
            return;
        if (!user_.isEmpty())
            store_.write(dayFile());
    }
    // The list is rebuilt outside the lock so it shows the new done state.
    FillList(dateText);
}

// The box is parented to the grid.
void TPlanning::report(const QString &problem)
{
    // Damaged lines are left out of the views; the rest is shown, then the first fault.
    if (!problem.isEmpty())
        showErrorBox(this, problem);
}
