#pragma once
// Type to find: every gadget that does something (Run or Menu) in every menu reached
// from the start menu, found by its caption and, for a desktop entry, by the entry's
// name, generic name and keywords. Accents and letter case are ignored; the best
// matches come first.
#include "platform/core/desktopentries.h"

#include <QList>
#include <QString>
#include <QStringList>

// A text as type to find compares it: accents taken off, letter case folded.
QString foldForFind(const QString &text);

struct Findable {
    QString menu;    // the menu file it lies in
    int gadget = 0;  // 1 to 56
    QString caption;
    QString entry;   // the desktop entry a Run gadget names, if it names one
    QString name;    // that entry's name
    QString mode;    // "Run" or "Menu"
    // Folded for matching: caption, entry name, generic name and keywords.
    QString foldedCaption;
    QString foldedName;
    QStringList foldedOthers;
};

class FindIndex {
public:
    // Reads the start menu and every menu its Menu gadgets reach (at most kMaxMenus).
    // A menu or entry unchanged since an earlier search is not read again.
    static FindIndex build(const QString &startMenu, DesktopEntries &entries);
    static constexpr int kMaxMenus = 500;

    void add(Findable item);
    qsizetype size() const { return items_.size(); }
    const Findable &item(qsizetype i) const { return items_[i]; }
    // The items that match the query, best first, at most limit of them.
    QList<qsizetype> match(const QString &query, int limit) const;

private:
    QList<Findable> items_;
};
