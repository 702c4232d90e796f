#pragma once
// Where the launcher keeps its files. Started in a folder that holds ConFigs\Main.ini
// (in any letter case), that folder is the program folder, wherever it lies (portable).
// Started anywhere else, from a desktop menu or at log-in say, the user's own data
// folder is the program folder; its first start creates it and lays the installed
// sample into it (installed).
#include <QString>

namespace folderchoice {

struct Places {
    QString working;  // the working folder at start
    QString data;     // the user's data folder for the launcher
    QString sample;   // the installed sample folder; may be missing
    QString bin;      // the folder of the launcher's executable
};

// True when the folder holds ConFigs\Main.ini, any letter case.
bool holdsStartMenu(const QString &folder);

// The program folder for these places, seeding the data folder when it does not exist
// yet. An existing data folder is used as it is, start menu or not; without a sample
// the data folder is named but not made.
QString choose(const Places &places);

// Lays the sample into dest, which must not exist yet: every file copied, writable by
// its owner, with "@PROGDIR@" in the menus written as dest and "@BINDIR@" as binFolder.
// All or nothing: the copy is made in a fresh folder beside dest and renamed into place.
// Throws AppError when a file cannot be written.
void seed(const QString &sample, const QString &dest, const QString &binFolder);

// The control box's position file "quorvel-prefs.ini": for a portable program folder
// beside the executable where that folder is writable; else, and always for an installed
// launcher (whose folder belongs to the system, even to root), in the user's
// configuration folder.
QString positionFile(const QString &binFolder, const QString &configFolder, bool portable);
// The same for this process, once the working folder is the program folder.
QString positionFile();

// The places of this process: the working folder, the data folder of the application,
// the sample installed beside the executable and the executable's folder.
Places installedPlaces();

}  // namespace folderchoice
