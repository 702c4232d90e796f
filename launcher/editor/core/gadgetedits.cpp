/*
 * Writes the gadget editor's choices into the shared menu table, each value on the line that
 * lineOf gives for the gadget and field. applyGadgetLook takes the look and column titles, and
 * SaveMenuFile takes the three texts and then writes the whole table. Save/Close calls the first
 * before the second.
 */
#include "launcher/editor/core/gadgetedits.h"

#include "launcher/common/programstate.h"
#include "platform/core/colornumber.h"
#include "platform/core/savefile.h"

void applyGadgetLook(MenuTable &table, int gadget, const GadgetLook &look)
{
    const auto setField = [&](MenuTable::Field field, const QString &text) {
        table.setLine(MenuTable::lineOf(gadget, field), text);
    };
    if (look.startMode)
        setField(MenuTable::StartMode, *look.startMode);
    if (look.graphicPosition)
        setField(MenuTable::GraphicPosition, *look.graphicPosition);
    setField(MenuTable::FontColour, QString::number(colorToNumber(look.fontColour)));
    setField(MenuTable::BackColour, QString::number(colorToNumber(look.backColour)));
    setField(MenuTable::FontName, look.fontName);
    // At most four titles are taken; a shorter list leaves the remaining title lines as they were.
    for (int c = 0; c < 4 && c < look.titles.size(); ++c)
        table.setLine(MenuTable::kFirstTitleLine + c, look.titles[c]);
}

void SaveMenuFile(const QString &target, int gadget, const GadgetTexts &texts)
{
    MenuTable &table = menuTable();
    table.setLine(MenuTable::lineOf(gadget, MenuTable::FilesPath), texts.filesPath);
    table.setLine(MenuTable::lineOf(gadget, MenuTable::GadgetName), texts.name);
    table.setLine(MenuTable::lineOf(gadget, MenuTable::GraphicPath), texts.graphicPath);
    saveFileWhole(target, table.toFileBytes());
}
