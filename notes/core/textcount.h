#pragma once
// The figures of a note shown in the status bar: its words (runs of anything but white
// space) and its characters (every character but the breaks between paragraphs and lines;
// a character outside the basic plane counts once).
#include <QString>

struct TextCount {
    qsizetype words = 0;
    qsizetype characters = 0;
    bool operator==(const TextCount &) const = default;
};

TextCount countText(QStringView text);
