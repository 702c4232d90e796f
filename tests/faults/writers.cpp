/*
 * Lists one Writer for each kind of file the program saves: its file name, its error text with %1
 * for the path, a function that saves sample content to a given path and, for the last entry, a
 * trailing true. The fault tests run every writer under the same faults and compare the error it
 * raises with that text.
 */
#include "tests/faults/writers.h"

#include "launcher/editor/core/gadgetedits.h"
#include "launcher/common/menutable.h"
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/userfile.h"
#include "notes/core/notefile.h"
#include "platform/ui/position.h"

#include <QTextDocument>
#include <QWidget>

const std::vector<Writer> &allWriters()
{
    // Built once, on the first call, so every test shares the same list and the same widget below.
    static const std::vector<Writer> writers = {
        {"Main.ini", QStringLiteral("Cannot create file %1"),
         [](const QString &path) {
             SaveMenuFile(path, 3, {QStringLiteral("Clock"), QStringLiteral("/bin/date"), {}});
         }},
        {"Tarn.tpl", QStringLiteral("Cannot create file %1"),
         [](const QString &path) {
             dayfile::write(path,
                            QList<QByteArray>{"1502478336#2#03#Meet Tarn",
                                              "1502478336#2#04#Done#"});
         }},
        {"Tarn077.usr", QStringLiteral("Unable to write to %1"),
         [](const QString &path) {
             // Parsed from bytes with one entry and then given a second one, so that the save
             // writes content that differs from what was read.
             UserFile users = UserFile::fromBytes("[Pass]\r\nAli=0011aa\r\n");
             users.setValue(UserFile::kSection, QStringLiteral("Tarn"), QStringLiteral("ffee"));
             users.save(path);
         }},
        {"note.rtf", QStringLiteral("Cannot create file %1"),
         [](const QString &path) {
             QTextDocument doc;
             doc.setPlainText(QStringLiteral("A new note"));
             saveNote(path, doc);
         }},
        {"quorvel-prefs.ini", QStringLiteral("Cannot create file %1"),
         [](const QString &path) {
             // Made once: a new widget posts events, and so writes to the event loop's
             // wake-up descriptor, which a fault on write() would hit in place of the save.
             static QWidget *const box = [] {
                 auto *w = new QWidget;
                 w->setGeometry(10, 20, 130, 60);
                 return w;
             }();
             // Saves the widget's geometry, which is fixed at 10, 20, 130 by 60, so every save
             // writes the same content.
             TPosition(path).save(box);
         },
         true},
    };
    return writers;
}
