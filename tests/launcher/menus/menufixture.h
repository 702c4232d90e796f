/*
 * Each fixture holds the file's lines as raw bytes, one per menu table line. The constructor fills
 * them, set and line change them and return the fixture so calls can chain, and bytes joins them
 * into the text a test writes to disk.
 */
#pragma once
// Builds menu files for tests: 453 lines, every gadget a plain grey "None" with the
// given changes, each line ended with CR LF.
#include "launcher/common/menutable.h"

#include <QByteArray>
#include <QList>
#include <QMap>

class MenuFixture {
public:
    MenuFixture()
    {
        // There is one entry per table line. Line numbers given to set and line start at 1, so
        // each is stored at the index one lower.
        lines_.resize(MenuTable::kLines);
        lines_[0] = "menu";
        for (int n = 1; n <= MenuTable::kGadgets; ++n) {
            set(n, MenuTable::StartMode, "None");
            set(n, MenuTable::GadgetName, "G" + QByteArray::number(n));
            set(n, MenuTable::BackColour, "12632256");
            set(n, MenuTable::FontColour, "0");
            set(n, MenuTable::GraphicPosition, "2");
        }
        for (int c = 0; c < 4; ++c)
            lines_[MenuTable::kFirstTitleLine - 1 + c] = "Title " + QByteArray::number(c + 1);
    }
    MenuFixture &set(int gadget, MenuTable::Field f, const QByteArray &text)
    {
        lines_[MenuTable::lineOf(gadget, f) - 1] = text;
        return *this;
    }
    MenuFixture &line(int k, const QByteArray &text)
    {
        lines_[k - 1] = text;
        return *this;
    }
    QByteArray bytes() const
    {
        QByteArray out;
        // The last line gets its CR LF too, so the file always ends with one.
        for (const QByteArray &l : lines_)
            out += l + "\r\n";
        return out;
    }

private:
    QList<QByteArray> lines_;
};
