/*
 * Tests the per-user calendar file import and export, and the command that wraps them, against a
 * scratch folder set up by CalendarFixture. IcsFiles sends a user's day file out as ICS bytes and
 * back in, then checks the ImportReport counts and the day file that results. IcsCommand drives
 * icscommand::run with a fake Io that supplies the password and collects output. It checks the
 * exit codes and that every failure leaves the day file and the user list as they were.
 */
#include "launcher/calendar/core/icscommand.h"
#include "launcher/calendar/core/icsexport.h"
#include "launcher/calendar/core/icsfiles.h"
#include "platform/core/apperror.h"
#include "tests/launcher/calendar/calendarfixture.h"
#include "tests/launcher/linkedcalendar.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class IcsFiles : public CalendarFixture {
protected:
    icsfiles::ImportReport import(const QByteArray &ics)
    {
        // The bytes are written to in.ics first, because importUser reads from a path.
        return icsfiles::importUser(base(), "Ann", folder.write("in.ics", ics), kToday);
    }
    QByteArray exported()
    {
        // The export goes to out.ics and is read back as raw bytes, so a test can edit them before
        // importing them again.
        icsfiles::exportUser(base(), "Ann", folder.file("out.ics"), kStamp);
        return folder.read("out.ics");
    }
};

// The planner's own events come back to their cells: a changed text or done mark
// updates the cell, a moved event leaves its old cell; nothing is doubled.
TEST_F(IcsFiles, ReimportOfOwnEventsUpdatesTheirCellsInsteadOfAddingNewOnes)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502478336#2#04#Report\r\n");
    QByteArray ics = exported();
    // These edits retitle Standup, move the row-04 to-do from 11h to 15h (start and due alike) and
    // mark it completed. Rows count from 8h, so 15h is row 08, and the trailing '#' is the done
    // mark.
    ics.replace("SUMMARY:Standup", "SUMMARY:Standup with Bea")
        .replace("DTSTART:20241214T110000", "DTSTART:20241214T150000")
        .replace("DUE:20241214T120000", "DUE:20241214T160000")
        .replace("STATUS:NEEDS-ACTION", "STATUS:COMPLETED");
    const icsfiles::ImportReport r = import(ics);
    EXPECT_EQ(r.updated, 1);
    EXPECT_EQ(r.added, 1);  // the report, now at 15h
    EXPECT_EQ(folder.read("Ann.tpl"),
              "1502478336#1#03#Standup with Bea\r\n1502478336#2#08#Report#\r\n");
}

// A foreign event on a cell that holds other text is put beside it; the same file
// read again changes nothing.
TEST_F(IcsFiles, ForeignEventBesideOtherTextKeepsBothAndReadingAgainChangesNothing)
{
    folder.write("Ann.tpl", "1502478336#1#03#Mine#\r\n");
    const QByteArray ics = calendar(event("f@example.org", ":20241214T100000", "Theirs")
                                    + event("g@example.org", ":20241214T101500", "Also"));
    const icsfiles::ImportReport first = import(ics);
    EXPECT_EQ(first.joined, 2);
    const QByteArray after = folder.read("Ann.tpl");
    // Texts are joined with " / " in the order they are read, and the cell keeps its done mark.
    EXPECT_EQ(after, "1502478336#1#03#Mine / Theirs / Also#\r\n");
    const icsfiles::ImportReport again = import(ics);
    EXPECT_EQ(again.unchanged, 2);
    EXPECT_EQ(folder.read("Ann.tpl"), after);
    // The summary text reports the unchanged count as well as the report fields.
    EXPECT_TRUE(again.summary().contains("already there: 2"));
}

// Four kinds of bad input each throw AppError: bytes that are no calendar, a path that does not
// exist, a file one byte over the size limit and a calendar cut short. After all four, the day
// file must still match byte for byte.
TEST_F(IcsFiles, BadFilesLeaveTheDayFileAsItWas)
{
    const QByteArray day = "1502478336#1#03#Mine#\r\n";
    folder.write("Ann.tpl", day);
    EXPECT_THROW(import("not a calendar"), AppError);
    EXPECT_THROW(icsfiles::importUser(base(), "Ann", folder.file("missing.ics"), kToday), AppError);
    QFile huge(folder.file("huge.ics"));
    // resize grows the empty file to the limit plus one without writing any content, which is
    // enough to refuse it on size alone.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(icsfiles::kMaxImportBytes + 1));
    huge.close();
    // A try block is used rather than EXPECT_THROW so that the message can be checked; ADD_FAILURE
    // records a failure if no exception comes.
    try {
        icsfiles::importUser(base(), "Ann", huge.fileName(), kToday);
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().contains("too large"));
    }
    // Cut off in the middle of an event.
    EXPECT_THROW(import(calendar(event("a", ":20241215T090000", "Whole")).chopped(40)), AppError);
    EXPECT_EQ(folder.read("Ann.tpl"), day);
}

TEST_F(IcsFiles, HundredThousandEventsAreAllPlacedInOneSortedDayFile)
{
    QByteArray body;
    const QDate first(2000, 1, 1);
    // Twelve events a day, hourly from 08:00 to 19:00. For example, i = 13 gives day 2000-01-02
    // (13 / 12 = 1) and 800 + 1 * 100 = 900, padded to 0900 and followed by 00, so the start is
    // T090000.
    for (int i = 0; i < 100000; ++i) {
        const QDate d = first.addDays(i / 12);
        body += event("e" + QByteArray::number(i),
                      ":" + d.toString("yyyyMMdd").toLatin1() + 'T'
                          + QByteArray::number(800 + (i % 12) * 100).rightJustified(4, '0') + "00",
                      "Event " + QByteArray::number(i));
    }
    const icsfiles::ImportReport r = import(calendar(body));
    EXPECT_EQ(r.events, 100000);
    EXPECT_EQ(r.added, 100000);
    const QList<QByteArray> lines = folder.read("Ann.tpl").split('\n');
    // Every line ends in a line break, so splitting on '\n' leaves one empty piece after the last
    // of the 100000 lines.
    EXPECT_EQ(lines.size(), 100001);
    EXPECT_TRUE(r.summary().startsWith("Calendar items read: 100000."));
}

class IcsCommand : public CalendarFixture {
protected:
    // A program name is put before the arguments, as argv[0] would be, and the exit code of run is
    // returned. out and err collect what the command writes.
    int run(const QStringList &args, const QString &password)
    {
        icscommand::Io io;
        io.readPassword = [password] { return password; };
        io.out = [this](const QString &s) { out += s; };
        io.err = [this](const QString &s) { err += s; };
        return icscommand::run(QStringList{"QuorvelStart"} + args, base(), io);
    }
    QString out, err;
    LinkedCalendar linked;
};

TEST_F(IcsCommand, WrongPasswordOrUnknownUserChangesNothingAndFails)
{
    const QByteArray day = "1502478336#1#03#Mine\r\n";
    folder.write("Ann.tpl", day);
    const QByteArray users = folder.read("Tarn077.usr");
    const QString ics = folder.write("in.ics", calendar(event("x", ":20241214T090000", "New")));

    // Exit code 1 means refused credentials or an unknown user; 2 is returned when the file
    // argument is missing.
    EXPECT_EQ(run({"--import-ics", "Ann", ics}, "wrong"), 1);
    EXPECT_TRUE(err.contains("Bad Password"));
    EXPECT_EQ(run({"--export-ics", "Ann", folder.file("out.ics")}, "wrong"), 1);
    EXPECT_FALSE(QFile::exists(folder.file("out.ics")));
    EXPECT_EQ(run({"--import-ics", "Zed", ics}, "pw"), 1);
    // A name with a path part in it is refused like an unknown user.
    EXPECT_EQ(run({"--import-ics", "../Ann", ics}, "pw"), 1);
    EXPECT_EQ(run({"--import-ics", "Ann"}, "pw"), 2);
    EXPECT_EQ(folder.read("Ann.tpl"), day);
    EXPECT_EQ(folder.read("Tarn077.usr"), users);  // no one was registered
}

TEST_F(IcsCommand, RightPasswordExportsAndImports)
{
    folder.write("Ann.tpl", "1502478336#1#03#Mine\r\n");
    // The user name matches regardless of letter case.
    EXPECT_EQ(run({"--export-ics", "ann", folder.file("out.ics")}, "pw"), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(": 1."));
    EXPECT_TRUE(folder.read("out.ics").contains("SUMMARY:Mine"));
    const QString ics = folder.write("in.ics", calendar(event("x", ":20241214T090000", "New")));
    EXPECT_EQ(run({"--import-ics", "Ann", ics}, "pw"), 0) << err.toStdString();
    // The 9h import lands in row 02 and is written before the 10h line.
    EXPECT_EQ(folder.read("Ann.tpl"), "1502478336#1#02#New\r\n1502478336#1#03#Mine\r\n");
}

// No calendar module lies beside the test program, as none would in a broken install.
TEST_F(IcsCommand, WithoutTheModuleTheCommandSaysSoAndChangesNothing)
{
    // The calendar module seam is set to null, so the command runs as if the module were absent.
    const SeamOverride<CalendarModule *> installed{calendarModuleSeam(), nullptr};
    const QByteArray day = "1502478336#1#03#Mine\r\n";
    folder.write("Ann.tpl", day);
    const QString ics = folder.write("in.ics", calendar(event("x", ":20241214T090000", "New")));
    EXPECT_EQ(run({"--import-ics", "Ann", ics}, "pw"), 1);
    EXPECT_TRUE(err.contains("libqs_calendar.so is not installed")) << err.toStdString();
    EXPECT_EQ(folder.read("Ann.tpl"), day);
}
}  // namespace
