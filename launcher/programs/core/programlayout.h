#pragma once
// How the installed programs flow into the program menus: pages of 56 gadgets in four
// columns, each main category starting a fresh column (a long one runs on into the
// next), around the gadgets the user edited, which keep their places. Gadget 56 of
// every page is left for the way on (the next page, or back to the start menu).
#include <QList>
#include <QString>
#include <array>

// One program as a gadget of the program menus.
struct ProgramGadget {
    QString file;  // its desktop entry
    QString caption;
    QString category;
};

// What a page keeps of its last form: the gadgets and column titles the user edited.
struct PageFrame {
    std::array<bool, 56> kept{};
    std::array<bool, 4> titleKept{};
};

struct PagePlan {
    std::array<int, 56> program;         // index into the programs, -1 for none
    std::array<QString, 4> categories;   // each column's category, empty for none
    PagePlan() { program.fill(-1); }
};

constexpr int kWayOnGadget = 56;

// Programs must come sorted by category, then caption. Pages beyond the frames keep
// nothing. Every program gets a place.
QList<PagePlan> layOutPrograms(const QList<ProgramGadget> &programs,
                               const QList<PageFrame> &frames);
