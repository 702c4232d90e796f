/*
 * Rebuilds the program menu pages from the installed programs and keeps what the user edited.
 * fillInto reads the pages named in the page list and compares each one with its made copy, to
 * find the gadgets and titles the user changed. It then lays the other programs out around those
 * gadgets. Each page, its new made copy, the page list and the start menu's category gadgets all
 * go into one list of files. save writes that list and only then removes the pages that are no
 * longer needed, so nothing reaches the disk while the fill is still being worked out.
 */
#include "launcher/programs/core/programmenus.h"

#include "launcher/common/menutable.h"
#include "launcher/programs/core/maincategory.h"
#include "launcher/programs/core/programlayout.h"
#include "launcher/programs/core/programpicture.h"
#include "platform/core/apperror.h"
#include "platform/core/configpath.h"
#include "platform/core/linereader.h"
#include "platform/core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {
constexpr int kBlack = 0;
constexpr int kWayOnColour = 0xC0C0C0;
const char *const kFont = "MS Sans Serif";

std::optional<MenuTable> readMenu(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    MenuTable table;
    table.setRawLines(readFixedLines(file.readAll(), MenuTable::kLines));
    table.setPath(path);
    return table;
}

// What a fill writes, saved together at its end.
using Files = QList<WholeFile>;

void writeMenu(Files &files, const QString &path, const MenuTable &table)
{
    // Only queues the bytes; nothing is written until save.
    files.append({path, table.toFileBytes()});
}

bool sameGadget(const MenuTable &a, const MenuTable &b, int n)
{
    // Every field from StartMode to GraphicPosition is compared as raw bytes, so any edit to one
    // of them, even to a blank, makes the gadget count as the user's.
    for (int f = MenuTable::StartMode; f <= MenuTable::GraphicPosition; ++f) {
        const int k = MenuTable::lineOf(n, MenuTable::Field(f));
        if (a.rawLine(k) != b.rawLine(k))
            return false;
    }
    return true;
}

struct Gadget {
    QString mode, path, caption;
    int back = 0;
    QString picture;
};

void setGadget(MenuTable &t, int n, const Gadget &g)
{
    t.setLine(MenuTable::lineOf(n, MenuTable::StartMode), g.mode);
    t.setLine(MenuTable::lineOf(n, MenuTable::FilesPath), g.path);
    t.setLine(MenuTable::lineOf(n, MenuTable::GadgetName), g.caption);
    t.setLine(MenuTable::lineOf(n, MenuTable::BackColour), QString::number(g.back));
    t.setLine(MenuTable::lineOf(n, MenuTable::FontName), QLatin1String(kFont));
    t.setLine(MenuTable::lineOf(n, MenuTable::FontColour), QString::number(kBlack));
    t.setLine(MenuTable::lineOf(n, MenuTable::GraphicPath), g.picture);
    t.setLine(MenuTable::lineOf(n, MenuTable::GraphicPosition),
              QString::number(g.picture.isEmpty() ? 2 : 0));
}

// Mode None with no path and no caption: the face of an empty gadget.
const Gadget kNoGadget{QStringLiteral("None"), {}, {}, 0xC0C0C0, {}};

// The program folder's configuration folder and the record of what was made in it.
struct Places {
    QString configs;
    QString made;
    QString startMenu;
    explicit Places(const QString &programFolder)
        : startMenu(joinConfigPath(programFolder, QStringLiteral("\\ConFigs\\Main.ini")))
    {
        // configs is the folder the start menu lies in, whatever joinConfigPath made of the
        // program folder. The records go to its subfolder .made.
        configs = QFileInfo(startMenu).absolutePath();
        made = configs + QStringLiteral("/.made");
    }
    QString page(const QString &name) const { return configs + QLatin1Char('/') + name; }
    QString madeCopy(const QString &name) const { return made + QLatin1Char('/') + name; }
    QString pageList() const { return made + QStringLiteral("/pages"); }
};

// One program menu file as it is now and as it was made.
struct OldPage {
    QString name;
    std::optional<MenuTable> now;
    std::optional<MenuTable> made;
    PageFrame frame;
};

QStringList readPageList(const Places &places)
{
    QFile file(places.pageList());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // Empty lines and names that hold '/' are skipped, so each name is joined straight onto
    // configs and onto .made.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.contains('/'))
            names << QString::fromUtf8(line);
    return names;
}

QList<OldPage> readOldPages(const Places &places)
{
    QList<OldPage> pages;
    for (const QString &name : readPageList(places)) {
        OldPage page{name, readMenu(places.page(name)), readMenu(places.madeCopy(name)), {}};
        // There are three cases. With both copies, a gadget or title is kept where the two differ.
        // With only the page, all of it is kept. With the page missing, nothing is kept and the
        // page is built anew. kept is never true without now, and keptEntries relies on that.
        if (page.now && page.made) {
            for (int n = 1; n <= MenuTable::kGadgets; ++n)
                page.frame.kept[n - 1] = !sameGadget(*page.now, *page.made, n);
            for (int c = 0; c < 4; ++c) {
                const int k = MenuTable::kFirstTitleLine + c;
                page.frame.titleKept[c] = page.now->rawLine(k) != page.made->rawLine(k);
            }
        } else if (page.now) {
            page.frame.kept.fill(true);  // no record of it: all of it is the user's
            page.frame.titleKept.fill(true);
        }
        pages << page;
    }
    return pages;
}

// The record of a page as written: what was made for a gadget or column title the user
// changed stays in it, so that a later refill still reads that gadget as the user's.
MenuTable madeRecord(const MenuTable &page, const MenuTable &made, const PageFrame &frame)
{
    QList<QByteArray> lines;
    for (int k = 1; k <= MenuTable::kLines; ++k)
        lines << page.rawLine(k);
    // Example: the user renamed gadget 3. The page keeps that caption while the record keeps the
    // made one, so the next refill finds them different again.
    for (int n = 1; n <= MenuTable::kGadgets; ++n)
        if (frame.kept[n - 1])
            for (int f = MenuTable::StartMode; f <= MenuTable::GraphicPosition; ++f) {
                const int k = MenuTable::lineOf(n, MenuTable::Field(f));
                lines[k - 1] = made.rawLine(k);
            }
    for (int c = 0; c < 4; ++c)
        if (frame.titleKept[c])
            lines[MenuTable::kFirstTitleLine + c - 1] = made.rawLine(MenuTable::kFirstTitleLine + c);
    MenuTable record;
    record.setRawLines(lines);
    return record;
}

// The entries that a kept gadget already starts.
QSet<QString> keptEntries(const QList<OldPage> &pages)
{
    // The paths these gadgets name are left out of the layout, so a program the user placed by
    // hand gets no second gadget.
    QSet<QString> files;
    for (const OldPage &page : pages)
        for (int n = 1; n <= MenuTable::kGadgets; ++n)
            if (page.frame.kept[n - 1])
                files << page.now->line(MenuTable::lineOf(n, MenuTable::FilesPath));
    return files;
}

QList<ProgramGadget> gadgetsFor(const QList<DesktopProgram> &programs, const QSet<QString> &skip)
{
    QList<ProgramGadget> gadgets;
    QSet<QString> seen;
    for (const DesktopProgram &p : programs) {
        // A path that does not fit on one menu line cannot be named by a gadget.
        if (p.file.isEmpty() || programmenus::oneLine(p.file) != p.file || skip.contains(p.file)
            || seen.contains(p.file))
            continue;
        // A program named twice keeps only its first gadget.
        seen << p.file;
        gadgets << ProgramGadget{p.file, programmenus::caption(p.name),
                                 maincategory::of(p.categories)};
    }
    // Sorted by column order, then by caption without regard to case, then by path; this is the
    // order layOutPrograms needs. The path settles equal captions, so the same programs always
    // yield the same layout.
    std::stable_sort(gadgets.begin(), gadgets.end(),
                     [](const ProgramGadget &a, const ProgramGadget &b) {
                         const int ca = maincategory::order(a.category);
                         const int cb = maincategory::order(b.category);
                         if (ca != cb)
                             return ca < cb;
                         const int byName = a.caption.compare(b.caption, Qt::CaseInsensitive);
                         return byName != 0 ? byName < 0 : a.file < b.file;
                     });
    return gadgets;
}

// A file name for a new page that no file has yet.
QString freshPageName(const Places &places, QSet<QString> &taken)
{
    // Tries Programs.ini, then Programs2.ini, Programs3.ini and so on. A name is skipped when an
    // old page has it or a file of that name exists, and the name returned joins taken, so the
    // next call moves on.
    for (int i = 1;; ++i) {
        const QString name = i == 1 ? QStringLiteral("Programs.ini")
                                    : QStringLiteral("Programs%1.ini").arg(i);
        if (!taken.contains(name) && !QFileInfo::exists(places.page(name))) {
            taken << name;
            return name;
        }
    }
}

QString firstLine(const Places &places)
{
    if (const auto start = readMenu(places.startMenu))
        return start->line(1);
    return QStringLiteral("Quorvel Start menu");
}

// A free gadget of the start menu: one that does nothing, names nothing and shows no
// caption but the sample's "Gadget N".
bool freeInStartMenu(const MenuTable &t, int n)
{
    const QString mode = t.line(MenuTable::lineOf(n, MenuTable::StartMode));
    const QString caption = t.line(MenuTable::lineOf(n, MenuTable::GadgetName));
    return mode != QLatin1String("Run") && mode != QLatin1String("Menu")
           && t.line(MenuTable::lineOf(n, MenuTable::FilesPath)).isEmpty()
           && (caption.isEmpty() || caption == QStringLiteral("Gadget %1").arg(n));
}

// Puts a Menu gadget for each category into the start menu, on the gadgets made for
// categories before and on free ones. The record keeps only the gadgets made here.
void fillStartMenu(const Places &places, const QList<std::pair<QString, QString>> &categories,
                   Files &files)
{
    auto now = readMenu(places.startMenu);
    // With no readable start menu nothing is queued, not even the record.
    if (!now)
        return;
    const auto made = readMenu(places.madeCopy(QStringLiteral("Main.ini")));
    MenuTable record;
    MenuTable next = *now;
    QList<int> slots;
    for (int n = 1; n <= MenuTable::kGadgets; ++n) {
        // A gadget is ours when the record holds a start mode there and the start menu still
        // matches the record byte for byte. A gadget the user has changed since is no longer ours
        // and stays as it is.
        const bool ours = made && !made->line(MenuTable::lineOf(n, MenuTable::StartMode)).isEmpty()
                          && sameGadget(*now, *made, n);
        if (ours || freeInStartMenu(*now, n))
            slots << n;
        if (ours) {
            // Our gadgets are cleared first, so a category that is gone leaves an empty gadget.
            // That gadget still matches the record and stays ours for the next fill.
            setGadget(next, n, kNoGadget);
            setGadget(record, n, kNoGadget);
        }
    }
    // Categories take the slots in gadget order; when there are more categories than slots, the
    // last categories get no gadget.
    for (int i = 0; i < categories.size() && i < slots.size(); ++i) {
        const auto &[category, page] = categories[i];
        const Gadget g{QStringLiteral("Menu"), QDir::toNativeSeparators(page),
                       programmenus::caption(maincategory::title(category)),
                       maincategory::colour(category), {}};
        setGadget(next, slots[i], g);
        setGadget(record, slots[i], g);
    }
    // The start menu is rewritten only when it changed, but the record is queued every time.
    if (next.toFileBytes() != now->toFileBytes())
        writeMenu(files, places.startMenu, next);
    writeMenu(files, places.madeCopy(QStringLiteral("Main.ini")), record);
}
}  // namespace

namespace programmenus {

QString oneLine(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return out;
}

QString caption(const QString &name)
{
    const QString line = oneLine(name).simplified();
    // simplified folds each run of whitespace into one space. A longer line is cut to kMaxCaption
    // - 1 characters plus an ellipsis, so a caption never exceeds kMaxCaption.
    return line.size() <= kMaxCaption ? line : line.left(kMaxCaption - 1) + QChar(0x2026);
}

bool filledBefore(const QString &programFolder)
{
    // Every fill queues the page list, so its presence shows that a fill was saved here.
    return QFileInfo::exists(Places(programFolder).pageList());
}

}  // namespace programmenus

namespace {
// The fill, with what it writes left in files and the pages it drops in dropped.
programmenus::Outcome fillInto(const QString &programFolder, const QList<DesktopProgram> &programs,
                               const programmenus::PictureMaker &picture, Files &files,
                               QStringList &dropped)
{
    using programmenus::Outcome;
    const Places places(programFolder);
    // When the record folder cannot be made, this fails before anything is read or queued.
    if (!QDir().mkpath(places.made))
        throw AppError::cannotCreate(places.made);

    QList<OldPage> old = readOldPages(places);
    const QList<ProgramGadget> gadgets = gadgetsFor(programs, keptEntries(old));
    QList<PageFrame> frames;
    for (const OldPage &page : old)
        frames << page.frame;
    QList<PagePlan> plans = layOutPrograms(gadgets, frames);

    // Old pages beyond the new ones stay while they hold a gadget of the user's.
    while (old.size() > plans.size()) {
        const OldPage &last = old.constLast();
        // Example: four old pages, two plans, and page 4 holds a kept gadget. Plans are added
        // until there are four, so page 3 also stays, as an empty page. Without a kept gadget,
        // page 4 and its record are dropped and page 3 is tested next.
        if (std::find(last.frame.kept.begin(), last.frame.kept.end(), true) != last.frame.kept.end()) {
            plans << PagePlan();
            continue;
        }
        dropped << places.page(last.name) << places.madeCopy(last.name);
        old.removeLast();
    }
    // With no programs and no old pages, one empty page is still written, and it carries the way
    // back to the start menu.
    if (plans.isEmpty())
        plans << PagePlan();

    QStringList names;
    QSet<QString> taken;
    for (const OldPage &page : old)
        taken << page.name;
    // Old pages keep their file names in their order; any further pages take fresh names.
    for (qsizetype i = 0; i < plans.size(); ++i)
        names << (i < old.size() ? old[i].name : freshPageName(places, taken));

    QHash<QString, DesktopProgram> byFile;
    for (const DesktopProgram &p : programs)
        byFile.insert(p.file, p);

    const QString header = firstLine(places);
    QList<std::pair<QString, QString>> categoryPages;
    Outcome outcome;
    for (qsizetype i = 0; i < plans.size(); ++i) {
        const PagePlan &plan = plans[i];
        // An old page whose file could not be read counts as new. It is built from a blank table
        // with the start menu's first line, and its frame keeps nothing.
        const bool hasOld = i < old.size() && old[i].now;
        const PageFrame frame = i < old.size() ? old[i].frame : PageFrame();
        MenuTable page = hasOld ? *old[i].now : MenuTable();
        if (!hasOld)
            page.setLine(1, header);
        const QString path = places.page(names[i]);
        for (int c = 0; c < 4; ++c) {
            const QString &category = plan.categories[c];
            // A column with no category gets an empty title, unless the user edited that title.
            if (!frame.titleKept[c])
                page.setLine(MenuTable::kFirstTitleLine + c,
                             category.isEmpty() ? QString() : maincategory::title(category));
            // Only the first column a category heads, in page order, becomes the target of its
            // start menu gadget. A category that runs on into the next column is not added again.
            const bool opens = !category.isEmpty()
                               && std::none_of(categoryPages.begin(), categoryPages.end(),
                                               [&](const auto &cp) { return cp.first == category; });
            if (opens)
                categoryPages.append({category, path});
        }
        // Gadgets the user kept stay as they are, and every other gadget is rewritten. A program's
        // gadget becomes Run with its category's colour and picture, gadget 56 becomes the way on,
        // and any other becomes empty.
        for (int n = 1; n <= MenuTable::kGadgets; ++n) {
            if (frame.kept[n - 1])
                continue;
            Gadget g = kNoGadget;
            if (const int index = plan.program[n - 1]; index >= 0) {
                const ProgramGadget &p = gadgets[index];
                const int back = maincategory::colour(p.category);
                g = {QStringLiteral("Run"), QDir::toNativeSeparators(p.file), p.caption, back,
                     QDir::toNativeSeparators(picture(byFile.value(p.file), back))};
                ++outcome.programs;
            } else if (n == kWayOnGadget) {
                // The last page leads back to the start menu and any other page to the next page's
                // file, whose name is already fixed.
                const bool last = i + 1 == plans.size();
                g = last ? Gadget{QStringLiteral("Menu"), QDir::toNativeSeparators(places.startMenu),
                                  QCoreApplication::translate("ProgramMenus", "Start menu"),
                                  kWayOnColour, {}}
                         : Gadget{QStringLiteral("Menu"),
                                  QDir::toNativeSeparators(places.page(names[i + 1])),
                                  QCoreApplication::translate("ProgramMenus", "More"),
                                  kWayOnColour, {}};
            }
            setGadget(page, n, g);
        }
        writeMenu(files, path, page);
        // A page with no record stays wholly the user's.
        if (!hasOld)
            writeMenu(files, places.madeCopy(names[i]), page);
        else if (old[i].made)
            writeMenu(files, places.madeCopy(names[i]), madeRecord(page, *old[i].made, frame));
    }
    outcome.pages = int(plans.size());
    // One name per line in page order, ending with a newline, as readPageList reads it back.
    files.append({places.pageList(), names.join(QLatin1Char('\n')).toUtf8() + '\n'});
    // Categories in the order of the columns.
    std::stable_sort(categoryPages.begin(), categoryPages.end(), [](const auto &a, const auto &b) {
        return maincategory::order(a.first) < maincategory::order(b.first);
    });
    // This comes last so that it sees every category page; its files join the same list.
    fillStartMenu(places, categoryPages, files);
    return outcome;
}

// The files written together; the pages no longer needed go once the rest is saved.
void save(const Files &files, const QStringList &dropped)
{
    saveFilesWhole(files);
    for (const QString &path : dropped)
        QFile::remove(path);
}
}  // namespace

namespace programmenus {

Outcome fill(const QString &programFolder, const QList<DesktopProgram> &programs,
             const PictureMaker &picture)
{
    Files files;
    QStringList dropped;
    // Anything fillInto throws comes before save, so a failed fill writes nothing.
    const Outcome outcome = fillInto(programFolder, programs, picture, files, dropped);
    save(files, dropped);
    return outcome;
}

Outcome fill(const QString &programFolder, const QList<DesktopProgram> &programs)
{
    programpicture::Pictures pictures(Places(programFolder).configs
                                      + QStringLiteral("/Pictures/Programs"));
    Files menus;
    QStringList dropped;
    const Outcome outcome = fillInto(programFolder, programs,
                                     [&](const DesktopProgram &p, int back) {
                                         // Called once for each program placed, with the face
                                         // colour of that program's gadget.
                                         return pictures.pictureFor(p, back);
                                     },
                                     menus, dropped);
    // The pictures take their names before the menus that show them.
    save(pictures.takeNewFiles() + menus, dropped);
    return outcome;
}

}  // namespace programmenus
