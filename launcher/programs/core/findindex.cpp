#include "launcher/programs/core/findindex.h"

#include "launcher/common/menutable.h"
#include "platform/core/linereader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace {
// A file's version as the file system tells it, without reading it: a search stats
// every menu and entry, so this is kept to one system call.
struct Version {
    qint64 seconds = -1, nanoseconds = 0, size = 0;
    bool operator==(const Version &) const = default;
};

Version versionOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_size)};
}

// What a desktop entry gives to finding, read once per version of its file.
struct EntryWords {
    Version version;
    QString name;
    QString foldedName;
    QStringList foldedOthers;
};

const EntryWords &entryWords(const QString &file, DesktopEntries &entries)
{
    static QHash<QString, EntryWords> cache;
    const Version version = versionOf(file);
    auto it = cache.find(file);
    if (it != cache.end() && it->version == version)
        return *it;
    EntryWords words{version, {}, {}, {}};
    if (const auto program = entries.read(file)) {
        words.name = program->name;
        words.foldedName = foldForFind(program->name);
        words.foldedOthers << foldForFind(program->genericName);
        for (const QString &k : program->keywords)
            words.foldedOthers << foldForFind(k);
    }
    return *cache.insert(file, words);
}

// One menu's finds and the menus its Menu gadgets lead to, kept per version of the file.
struct MenuFinds {
    Version version;
    QList<Findable> items;
    QStringList targets;
};

std::optional<MenuTable> readMenu(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    MenuTable table;
    // A menu is 453 short lines; a huge file named by mistake is not read whole.
    table.setRawLines(readFixedLines(file.read(1 << 20), MenuTable::kLines));
    return table;
}

// How well a folded text matches: 0 begins with the query, 1 a word of it does,
// 2 holds it elsewhere, -1 not at all.
int fit(const QString &text, const QString &query)
{
    const qsizetype at = text.indexOf(query);
    if (at < 0)
        return -1;
    if (at == 0)
        return 0;
    for (qsizetype i = at; i >= 0; i = text.indexOf(query, i + 1))
        if (!text[i - 1].isLetterOrNumber())
            return 1;
    return 2;
}

// Lower is better: a word begun in the caption, then in the entry's name, then in its
// generic name or keywords; a match inside a word after all of those.
int rank(const Findable &f, const QString &query)
{
    int best = -1;
    const auto take = [&](const QString &text, int field) {
        const int how = fit(text, query);
        if (how >= 0) {
            const int score = how < 2 ? field * 2 + how : 6 + field;
            if (best < 0 || score < best)
                best = score;
        }
    };
    take(f.foldedCaption, 0);
    take(f.foldedName, 1);
    for (const QString &other : f.foldedOthers)
        take(other, 2);
    return best;
}

// Reads a menu's finds; the entries' words are filled in by the caller.
MenuFinds readFinds(const QString &menu, const QString &startMenu, Version version)
{
    MenuFinds finds{version, {}, {}};
    const auto table = readMenu(menu);
    if (!table)
        return finds;
    for (int n = 1; n <= MenuTable::kGadgets; ++n) {
        const QString mode = table->line(MenuTable::lineOf(n, MenuTable::StartMode));
        const QString path = table->line(MenuTable::lineOf(n, MenuTable::FilesPath));
        if (mode != QLatin1String("Run") && mode != QLatin1String("Menu"))
            continue;
        if (mode == QLatin1String("Menu")) {
            const QString target = QFileInfo(path).absoluteFilePath();
            if (target == startMenu)
                continue;  // the way back to the start menu is no find
            finds.targets << target;
        }
        Findable f;
        f.menu = menu;
        f.gadget = n;
        f.mode = mode;
        f.caption = table->line(MenuTable::lineOf(n, MenuTable::GadgetName));
        f.foldedCaption = foldForFind(f.caption);
        if (mode == QLatin1String("Run") && isDesktopEntry(path))
            f.entry = path;
        finds.items << f;
    }
    return finds;
}
}  // namespace

QString foldForFind(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining
            || cat == QChar::Mark_Enclosing)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

FindIndex FindIndex::build(const QString &startMenu, DesktopEntries &entries)
{
    static QHash<QString, MenuFinds> menus;
    FindIndex index;
    QStringList queue{QFileInfo(startMenu).absoluteFilePath()};
    QSet<QString> seen{queue.first()};
    for (qsizetype m = 0; m < queue.size(); ++m) {
        const Version version = versionOf(queue[m]);
        auto it = menus.find(queue[m]);
        if (it == menus.end() || !(it->version == version))
            it = menus.insert(queue[m], readFinds(queue[m], queue.first(), version));
        for (const QString &target : it->targets)
            if (!seen.contains(target) && queue.size() < kMaxMenus && QFileInfo(target).isFile()) {
                seen << target;
                queue << target;
            }
        for (Findable f : it->items) {
            if (!f.entry.isEmpty()) {
                const EntryWords &words = entryWords(f.entry, entries);
                f.name = words.name;
                f.foldedName = words.foldedName;
                f.foldedOthers = words.foldedOthers;
            }
            index.add(std::move(f));
        }
    }
    return index;
}

void FindIndex::add(Findable item)
{
    items_.append(std::move(item));
}

QList<qsizetype> FindIndex::match(const QString &query, int limit) const
{
    const QString q = foldForFind(query).trimmed();
    if (q.isEmpty())
        return {};
    QList<std::pair<int, qsizetype>> hits;
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (const int r = rank(items_[i], q); r >= 0)
            hits.append({r, i});
    const auto better = [this](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        const Findable &fa = items_[a.second];
        const Findable &fb = items_[b.second];
        if (fa.caption.size() != fb.caption.size())
            return fa.caption.size() < fb.caption.size();
        return a.second < b.second;
    };
    const qsizetype keep = std::min<qsizetype>(limit, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + keep, hits.end(), better);
    QList<qsizetype> out;
    for (qsizetype i = 0; i < keep; ++i)
        out << hits[i].second;
    return out;
}
