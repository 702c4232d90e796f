/*
 * Flow moves a cursor of page, column and row through the pages and gives each program the next
 * free gadget. Pages are added to the caller's list as the cursor reaches them.
 */
#include "launcher/programs/core/programlayout.h"

namespace {
class Flow {
public:
    Flow(const QList<PageFrame> &frames, QList<PagePlan> &pages) : frames_(frames), pages_(pages)
    {
    }

    void place(int index, const QString &category)
    {
        if (column_ >= 0 && !page().categories[column_].isEmpty()
            && page().categories[column_] != category)
            nextColumn();
        while (true) {
            if (column_ < 0)
                nextColumn();
            // Columns run from top to bottom: column 0 holds gadgets 1 to 14 and column 3 holds 43
            // to 56, so row_ 2 of column 1 is gadget 17.
            const int n = column_ * 14 + row_ + 1;
            if (row_ >= 14) {
                nextColumn();
                continue;
            }
            ++row_;
            // row_ also moves past gadget 56 and past kept gadgets, so a program never lands on
            // either of them.
            if (n == kWayOnGadget || kept(n))
                continue;
            page().program[n - 1] = index;
            page().categories[column_] = category;
            return;
        }
    }

private:
    PagePlan &page()
    {
        while (pages_.size() <= page_)
            pages_.append(PagePlan());
        return pages_[page_];
    }
    bool kept(int n) const { return page_ < frames_.size() && frames_[page_].kept[n - 1]; }
    void nextColumn()
    {
        row_ = 0;
        if (++column_ > 3) {
            column_ = 0;
            ++page_;
        }
        page();
    }

    const QList<PageFrame> &frames_;
    QList<PagePlan> &pages_;
    qsizetype page_ = 0;
    int column_ = -1;
    int row_ = 0;
};
}  // namespace

QList<PagePlan> layOutPrograms(const QList<ProgramGadget> &programs,
                               const QList<PageFrame> &frames)
{
    QList<PagePlan> pages;
    Flow flow(frames, pages);
    for (int i = 0; i < programs.size(); ++i)
        flow.place(i, programs[i].category);
    return pages;
}
