#pragma once
// What the gadget editor writes into the menu table, and SaveMenuFile, which writes
// the table out as a menu file.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class MenuTable;

// The edit-box texts every save takes into the edited gadget's record.
struct GadgetTexts {
    QString name;
    QString filesPath;
    QString graphicPath;
};

// What Save/Close takes from the other controls. A group without a checked button
// gives no value, and its line stays as it is.
struct GadgetLook {
    std::optional<QString> startMode;        // "Run", "Menu" or "None"
    std::optional<QString> graphicPosition;  // "0", "1" or "2"
    QColor fontColour;
    QColor backColour;
    QString fontName;
    QStringList titles;  // the four column titles, left to right
};

// Colours go in as colour numbers (0 to 16777215), so a system colour is written
// as the RGB it shows now.
void applyGadgetLook(MenuTable &table, int gadget, const GadgetLook &look);

// Takes the texts into gadget N's record of the program's menu table, then writes
// the table's 453 lines with CR LF to the target, whole or not at all: a failure
// raises AppError and leaves the old file as it was.
void SaveMenuFile(const QString &target, int gadget, const GadgetTexts &texts);
