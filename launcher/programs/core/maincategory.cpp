/*
 * Maps desktop category keys onto the rows of one fixed table. The row order is the column order,
 * and the last row, Other, takes every key the table does not know.
 */
#include "launcher/programs/core/maincategory.h"

#include <QCoreApplication>

namespace {
struct Category {
    const char *key;
    const char *title;
    int colour;  // red + 256 green + 65536 blue
};

// Pale faces, so that the black captions and the icons read on every one of them.
constexpr Category kCategories[] = {
    {"AudioVideo", QT_TRANSLATE_NOOP("MainCategory", "Sound & Video"), 0xF0D8E8},
    {"Development", QT_TRANSLATE_NOOP("MainCategory", "Development"), 0xD8E8F0},
    {"Education", QT_TRANSLATE_NOOP("MainCategory", "Education"), 0xD8F0F0},
    {"Game", QT_TRANSLATE_NOOP("MainCategory", "Games"), 0xD8F0D8},
    {"Graphics", QT_TRANSLATE_NOOP("MainCategory", "Graphics"), 0xF0F0D8},
    {"Network", QT_TRANSLATE_NOOP("MainCategory", "Internet"), 0xF8E0D0},
    {"Office", QT_TRANSLATE_NOOP("MainCategory", "Office"), 0xE0F8F8},
    {"Science", QT_TRANSLATE_NOOP("MainCategory", "Science"), 0xE8D8F0},
    {"Settings", QT_TRANSLATE_NOOP("MainCategory", "Settings"), 0xE0E0E0},
    {"System", QT_TRANSLATE_NOOP("MainCategory", "System"), 0xD0D8E0},
    {"Utility", QT_TRANSLATE_NOOP("MainCategory", "Accessories"), 0xD0F0E8},
    {"Other", QT_TRANSLATE_NOOP("MainCategory", "Other"), 0xE8E8F0},
};
// Index of the last row, 11 here. indexOf stops below it, so "Other" itself and any unknown key
// both land on it.
constexpr int kOther = int(std::size(kCategories)) - 1;

int indexOf(const QString &key)
{
    for (int i = 0; i < kOther; ++i)
        if (key == QLatin1String(kCategories[i].key))
            return i;
    return kOther;
}
}  // namespace

namespace maincategory {

QString of(const QStringList &categories)
{
    for (const QString &c : categories) {
        // The first usable key wins: for ["GTK", "Video", "Office"] the result is AudioVideo.
        // indexOf never returns a known index for "Other", so that key is passed over like an
        // unknown one.
        if (c == QLatin1String("Audio") || c == QLatin1String("Video"))
            return QStringLiteral("AudioVideo");
        if (indexOf(c) != kOther)
            return c;
    }
    return QStringLiteral("Other");
}

int order(const QString &category)
{
    return indexOf(category);
}

QString title(const QString &category)
{
    // The cut comes after translation, so a long translated title is shortened as well.
    return QCoreApplication::translate("MainCategory", kCategories[indexOf(category)].title)
        .left(15);
}

int colour(const QString &category)
{
    return kCategories[indexOf(category)].colour;
}

}  // namespace maincategory
