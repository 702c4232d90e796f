/*
 * Shows one day of a user's plans as a grid whose row 0 and column 0 hold titles and whose other
 * cells hold entries, kept in an EntryStore that mirrors the day file. The current editable cell
 * always has an editor open from CellDelegate, and commitEditor() must run before the cells are
 * read. LoadDay() reloads the store and writes the entries it finds into the cells; SaveDay()
 * merges every cell back and writes the file, also when the planner is destroyed. FillTree() and
 * FillList() rebuild outside tree and list views from the file through dayfills, and ToggleDone()
 * flips the done mark of the list's selected entry in the file.
 */
#include "launcher/planner/planning.h"

#include "launcher/planner/dayfile.h"
#include "launcher/planner/dayfills.h"
#include "launcher/planner/daykey.h"
#include "launcher/planner/entryline.h"
#include "launcher/planner/plannerdates.h"
#include "launcher/planner/usercheck.h"
#include "platform/apperror.h"
#include "platform/clocksource.h"
#include "platform/guard.h"
#include "platform/pixmaps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeWidget>

// Remembers the editor it made, so the grid can take its text before reading the cells.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The method is const, so the editor is kept in a mutable QPointer, which turns null once the
    // editor is deleted.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        // A plain line edit: the default one widens with its text over the next cells.
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
        return editor;
    }
    void updateEditorGeometry(QWidget *e, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        e->setGeometry(option.rect);
    }
    mutable QPointer<QWidget> editor;
};

namespace {
// Both counts include the title row and column, so entries live in columns 1 to 4 and rows 1 to
// 12.
constexpr int kColumns = 5;
constexpr int kRows = 13;

QStringList defaultColumnTitles()
{
    return {QCoreApplication::translate("TPlanning", " Hour"),
            QCoreApplication::translate("TPlanning", " Meetings"),
            QCoreApplication::translate("TPlanning", " Tasks"),
            QCoreApplication::translate("TPlanning", " Projects"),
            QCoreApplication::translate("TPlanning", " Phone")};
}

QStringList defaultRowTitles()
{
    QStringList titles;
    // Row r is titled from hour r + 7, so row 1 reads "8h-9h" and row 12 reads "19h-20h".
    for (int r = 1; r < kRows; ++r)
        titles << QStringLiteral("%1h-%2h").arg(r + 7).arg(r + 8);
    return titles;
}

[[noreturn]] void dateError()
{
    throw AppError(QCoreApplication::translate("TPlanning", "Invalid argument to date encode"));
}
}  // namespace

// path_ ends in a separator, because dayfile::path() appends the file name to it directly.
TPlanning::TPlanning(QWidget *owner)
    : QTableWidget(kRows, kColumns, owner),
      date_(clocksource::now().date()),
      path_(QDir::currentPath() + QLatin1Char('/')),
      delegate_(new CellDelegate(this))
{
    // The items are made in setupGrid(), and the title writers only set text on items that exist,
    // so this order is needed.
    setupGrid();
    setColList(defaultColumnTitles());
    setRowList(defaultRowTitles());
}

TPlanning::~TPlanning()
{
    // The day on show is saved when the planner goes away at the end of the program.
    try {
        // An exception must not leave a destructor; the error box has no parent because this
        // widget is going away.
        SaveDay();
    } catch (const AppError &e) {
        showErrorBox(nullptr, e.message());
    }
}

void TPlanning::setupGrid()
{
    resize(374, 250);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(80);
    verticalHeader()->setDefaultSectionSize(18);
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
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            auto *item = new QTableWidgetItem;
            // Title cells lose every flag except enabled, so they can be neither selected nor
            // edited, and onCurrentCellChanged gives them no editor.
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
    // This is set after the connection so the first entry cell gets its editor at once; the
    // previous cell is then (-1, -1), which has no item.
    setCurrentCell(1, 1);
}

void TPlanning::onCurrentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    // The text typed in the old cell is committed first, so it reaches its item before that cell's
    // editor is closed.
    if (QTableWidgetItem *old = item(previousRow, previousColumn)) {
        commitEditor();
        closePersistentEditor(old);
    }
    QTableWidgetItem *now = item(row, column);
    if (!now || !(now->flags() & Qt::ItemIsEditable))
        return;
    openPersistentEditor(now);
    // Typing goes on in the new cell when the grid had the keyboard.
    const QWidget *focus = QApplication::focusWidget();
    // The keyboard moves to the new editor only when the grid or one of its children held it, so a
    // cell changed from code takes no focus from other widgets.
    if (delegate_->editor && focus && (focus == this || isAncestorOf(focus)))
        delegate_->editor->setFocus();
}

void TPlanning::focusInEvent(QFocusEvent *e)
{
    QTableWidget::focusInEvent(e);
    if (delegate_->editor && delegate_->editor->isVisible())
        delegate_->editor->setFocus();
}

void TPlanning::commitEditor()
{
    if (delegate_->editor)
        commitData(delegate_->editor);
}

void TPlanning::writeTitles()
{
    // Column titles start at column 0, so the first title heads the hour column; row titles start
    // at row 1 and take rowList_[r - 1]. Titles beyond the grid are ignored, and cells without a
    // title keep their old text.
    for (int c = 0; c < columnCount() && c < colList_.size(); ++c)
        setCellText(c, 0, colList_[c]);
    for (int r = 1; r < rowCount() && r - 1 < rowList_.size(); ++r)
        setCellText(0, r, rowList_[r - 1]);
}

void TPlanning::setColList(const QStringList &titles)
{
    colList_ = titles.isEmpty() ? defaultColumnTitles() : titles;
    writeTitles();
}

void TPlanning::setRowList(const QStringList &titles)
{
    rowList_ = titles.isEmpty() ? defaultRowTitles() : titles;
    writeTitles();
}

QString TPlanning::cellText(int column, int row) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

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
    const QDate d(year, month, day);
    // QDate rejects a day that the month lacks, such as 30 February, and years above 9999 are
    // refused as well.
    if (!d.isValid() || year > 9999)
        dateError();
    date_ = d;
}

void TPlanning::setYear(int year)
{
    if (year < 1 || year == Year())
        return;
    setDateParts(year, Month(), Day());
}

void TPlanning::setMonth(int month)
{
    // Values that are out of range or unchanged are ignored; a day the new month lacks, such as 31
    // with month 2, still reaches setDateParts() and throws.
    if (month < 1 || month > 12 || month == Month())
        return;
    setDateParts(Year(), month, Day());
}

void TPlanning::setDay(int day)
{
    if (day < 1 || day > date_.daysInMonth() || day == Day())
        return;
    setDateParts(Year(), Month(), day);
}

QString TPlanning::dayFile() const
{
    return dayfile::path(path_, user_);
}

void TPlanning::LoadDay()
{
    // The store is reloaded even for a day without a key, so a later SaveDay() writes the file's
    // current lines. Cells with no entry keep whatever text they already hold; ClearDay() empties
    // them.
    store_.reload(dayFile());
    // A day without a key (before 1980, after 2099) has no entries.
    if (!daykey::hasKey(date_))
        return;
    const QByteArray day = daykey::text(date_);
    for (int c = 1; c < columnCount(); ++c)
        for (int r = 1; r < rowCount(); ++r) {
            const qsizetype i = store_.find(entryline::key(day, c, r));
            if (i >= 0)
                setCellText(c, r, store_.entryText(i));
        }
}

void TPlanning::ClearDay()
{
    for (int c = 1; c < columnCount(); ++c)
        for (int r = 1; r < rowCount(); ++r)
            setCellText(c, r, QString());
}

void TPlanning::SaveDay()
{
    // Text still in the open editor must reach its item before cellText() reads the cells.
    commitEditor();
    if (daykey::hasKey(date_)) {
        const QByteArray day = daykey::text(date_);
        for (int c = 1; c < columnCount(); ++c)
            for (int r = 1; r < rowCount(); ++r)
                store_.merge(entryline::key(day, c, r), cellText(c, r));
    }
    // With no user, no file is written, though the merged cells stay in the store.
    if (!user_.isEmpty())
        store_.write(dayFile());
}

bool TPlanning::CheckUser()
{
    return usercheck::check(path_, user_, pass_, authentication_);
}

QTreeWidgetItem *TPlanning::addTreeNode(QTreeWidgetItem *parent, const QString &text, int image)
{
    auto *node = new QTreeWidgetItem;
    node->setText(0, text);
    node->setData(0, ImageIndexRole, image);
    // The image index is stored in every case, but the icon is set only when the image list has
    // that entry.
    if (image < treeImages_.size())
        node->setIcon(0, treeImages_[image]);
    if (parent)
        parent->addChild(node);
    return node;
}

void TPlanning::FillTree()
{
    if (!treeView_)
        return;
    treeView_->clear();
    // The nodes are built apart from the view and handed over whole: a view told of
    // every node on its own takes far longer for years of days.
    QTreeWidgetItem *top = addTreeNode(nullptr, user_, 2);
    // Lines are taken in file order, and dateTree adds a day node each time a line's date differs
    // from the line before.
    const std::optional<QList<QByteArray>> lines = dayfile::readLines(dayFile());
    QString problem;
    if (lines) {
        const dayfills::DateTree tree = dayfills::dateTree(*lines);
        problem = tree.problem;
        QTreeWidgetItem *year = nullptr;
        QTreeWidgetItem *month = nullptr;
        for (const dayfills::DateNode &n : tree.nodes) {
            switch (n.level) {
            case dayfills::DateNode::Year:
                year = addTreeNode(top, n.text, 0);
                break;
            case dayfills::DateNode::Month:
                month = addTreeNode(year, n.text, 0);
                break;
            case dayfills::DateNode::Day:
                addTreeNode(month, n.text, 0);
                break;
            }
        }
    }
    treeView_->addTopLevelItem(top);
    top->setExpanded(lines.has_value());
    report(problem);
}

void TPlanning::FillList(const QString &dateText)
{
    if (!listView_)
        return;
    // The list is filled from the file's lines in sorted order, which is the same order the store
    // keeps after ToggleDone().
    fillListFrom(dayfile::readSortedLines(dayFile()), dateText);
}

QIcon TPlanning::listIcon(int state, int image) const
{
    // The state box stands before the activity's picture, as one icon.
    QPixmap both = blankPixmap(32, 16);
    // The state picture goes at x 0 and the activity picture at x 16 of a 32 by 16 pixmap; an
    // index outside the image list leaves its half as blankPixmap made it.
    QPainter p(&both);
    if (state < listImages_.size())
        p.drawPixmap(0, 0, listImages_[state].pixmap(16, 16));
    if (image < listImages_.size())
        p.drawPixmap(16, 0, listImages_[image].pixmap(16, 16));
    return QIcon(both);
}

void TPlanning::fillListFrom(const QList<QByteArray> &sortedLines, const QString &dateText)
{
    listView_->clear();
    const dayfills::DayList list = dayfills::dayList(sortedLines, dateText, columnCount(), rowCount());
    for (const dayfills::Activity &a : list.activities) {
        auto *item = new QTreeWidgetItem;
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setText(0, a.text);
        // The picture index is the column plus one, so an entry in column 2 uses image 3; the
        // state is 1 when the entry is done and 0 otherwise.
        item->setData(0, ImageIndexRole, a.column + 1);
        item->setData(0, StateIndexRole, a.done ? 1 : 0);
        if (!listImages_.isEmpty())
            item->setIcon(0, listIcon(a.done ? 1 : 0, a.column + 1));
        // The date, row title and column title are stored as text, and ToggleDone() reads them
        // back to find the entry's cell.
        item->setText(1, dateText);
        item->setText(2, cellText(0, a.row));
        item->setText(3, cellText(a.column, 0));
        listView_->addTopLevelItem(item);
    }
    report(list.problem);
}

void TPlanning::ToggleDone()
{
    if (!listView_)
        return;
    QTreeWidgetItem *selected = nullptr;
    for (int i = 0; i < listView_->topLevelItemCount() && !selected; ++i)
        if (listView_->topLevelItem(i)->isSelected())
            selected = listView_->topLevelItem(i);
    if (!selected)
        return;
    const QString dateText = selected->text(1);
    const QString hour = selected->text(2);
    const QString kind = selected->text(3);
    int row = 0;
    int column = 0;
    // The cell is found by matching title texts; with duplicate titles the last matching row or
    // column wins, and with no match it stays 0.
    for (int r = 1; r < rowCount(); ++r)
        if (cellText(0, r) == hour)
            row = r;
    for (int c = 1; c < columnCount(); ++c)
        if (cellText(c, 0) == kind)
            column = c;
    const QDate date = plannerdates::parseShortDate(dateText);
    // The toggle works on the file as it is now, not on the cells on show.
    store_.reload(dayFile());
    if (!daykey::hasKey(date) || !store_.toggleDone(entryline::key(daykey::text(date), column, row)))
        return;
    // Without a user nothing is written, so the list is refilled from the unchanged file.
    if (user_.isEmpty()) {
        FillList(dateText);
        return;
    }
    store_.write(dayFile());
    // The store is what the file now holds.
    fillListFrom(store_.lines(), dateText);
}

void TPlanning::report(const QString &problem)
{
    // Damaged lines are left out of the views; the rest is shown, then the first fault.
    if (!problem.isEmpty())
        showErrorBox(this, problem);
}
