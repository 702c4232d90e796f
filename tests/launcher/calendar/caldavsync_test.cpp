/*
 * Tests two-way sync between a user's day file and a CalDAV calendar on a local test server
 * started for each fixture test. Each sync uses a fresh DavHttp, so requestsSent counts that run
 * alone, and the server's items are read back through its peer command with their generated UIDs
 * left out. The cases are a first upload, changes from either side, one cell edited on both sides,
 * an unreachable server, a day saved during a sync, servers that fail, and which addresses count
 * as sent in the clear.
 */
#include "launcher/calendar/sync/caldavsync.h"
#include "launcher/planner/core/dayfile.h"
#include "tests/launcher/calendar/calendarfixture.h"
#include "tests/launcher/calendar/radicale.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

class CalDavSync : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        QS_START_RADICALE(server);
        server.peer({"make"});
    }
    SyncReport sync(int *requests = nullptr)
    {
        DavHttp http(Radicale::kUser, Radicale::kPassword);
        const SyncReport r = caldavsync::run(base(), "Ann", server.calendar(), http, kToday,
                                             kStamp);
        if (requests)
            *requests = http.requestsSent();
        return r;
    }
    // "KIND|SUMMARY|START|STATUS" of each item, "; " between, in the order of their UIDs.
    std::string onServer() const
    {
        QStringList lines = server.peer({"list"}).split('\n', Qt::SkipEmptyParts);
        for (QString &l : lines)
            l = l.section('|', 1);
        return lines.join("; ").toStdString();
    }
    QString ownUid(const QByteArray &key) const
    {
        // Finds the UID of an item this program made, whose listing starts with "quorvel-" and the
        // cell key as "day-column-row"; an empty string when none matches.
        for (const QString &l : server.peer({"list"}).split('\n', Qt::SkipEmptyParts))
            if (l.startsWith("quorvel-" + key))
                return l.section('|', 0, 0);
        return {};
    }

    Radicale server;
};

TEST_F(CalDavSync, EntriesReachTheServerAndAnUnchangedSyncIsOneRequest)
{
    // Rows 03 and 04 of columns 1 and 2; the trailing '#' makes the second a completed to-do at
    // 11:00, while the first is an event at 10:00.
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502478336#2#04#Report#\r\n");
    const SyncReport first = sync();
    ASSERT_TRUE(first.ok) << first.problem.toStdString();
    EXPECT_EQ(first.sent, 2);
    EXPECT_EQ(onServer(),
              "VEVENT|Standup|2024-12-14 10:00|; VTODO|Report|2024-12-14 11:00|COMPLETED");
    int requests = 0;
    // Two syncs with nothing changed each send one request and move nothing, and the day file
    // keeps its exact bytes.
    for (int round = 0; round < 2; ++round) {
        const SyncReport again = sync(&requests);
        ASSERT_TRUE(again.ok) << again.problem.toStdString();
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(again.received + again.sent + again.removed, 0);
    }
    EXPECT_EQ(folder.read("Ann.tpl"), "1502478336#1#03#Standup\r\n1502478336#2#04#Report#\r\n");
}

TEST_F(CalDavSync, ChangesMadeElsewhereComeDownAndLocalOnesGoUp)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502478336#4#05#Call Bo\r\n");
    ASSERT_TRUE(sync().ok);
    // The server renames the standup, gains a foreign event at 12:30 and loses the call; the sync
    // writes all three into the file, the foreign event as column 1 row 05.
    server.peer({"put", ownUid("1502478336-1-03"), "Standup moved to B2", ""});
    server.peer({"put", "other@example.org", "Lunch", "20241214T123000"});
    server.peer({"delete", ownUid("1502478336-4-05")});
    const SyncReport down = sync();
    ASSERT_TRUE(down.ok) << down.problem.toStdString();
    EXPECT_EQ(folder.read("Ann.tpl"),
              "1502478336#1#03#Standup moved to B2\r\n1502478336#1#05#Lunch\r\n");

    // Locally the lunch is renamed, a column 3 entry is added and the standup is dropped: three
    // changes to send.
    folder.write("Ann.tpl", "1502478336#1#05#Lunch with Cy\r\n1502478336#3#09#Roof\r\n");
    const SyncReport up = sync();
    ASSERT_TRUE(up.ok) << up.problem.toStdString();
    EXPECT_EQ(up.sent, 3);  // one changed, one new, one removed
    // A cell keeps hours only: the edited lunch goes back at the start of its hour.
    EXPECT_EQ(onServer(),
              "VEVENT|Lunch with Cy|2024-12-14 12:00|; VTODO|Roof|2024-12-14 16:00|NEEDS-ACTION");
}

TEST_F(CalDavSync, EntryChangedOnBothSidesKeepsBothTextsInItsCell)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n");
    ASSERT_TRUE(sync().ok);
    // Both sides change one cell before the next sync; the result joins the server's text, " / "
    // and the local one, in the file and on the server alike.
    server.peer({"put", ownUid("1502478336-1-03"), "Standup in B2", ""});
    folder.write("Ann.tpl", "1502478336#1#03#Standup at ten sharp\r\n");
    const SyncReport r = sync();
    ASSERT_TRUE(r.ok) << r.problem.toStdString();
    EXPECT_EQ(r.conflicts, 1);
    EXPECT_TRUE(r.summary().contains("both sides"));
    EXPECT_EQ(folder.read("Ann.tpl"), "1502478336#1#03#Standup in B2 / Standup at ten sharp\r\n");
    EXPECT_EQ(onServer(), "VEVENT|Standup in B2 / Standup at ten sharp|2024-12-14 10:00|");
    EXPECT_EQ(sync().conflicts, 0);  // said once
}

TEST_F(CalDavSync, OfflineChangesWaitAndGoWhenTheServerAnswersAgain)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n");
    ASSERT_TRUE(sync().ok);
    // While the server is stopped the sync fails with a message and leaves the file as written;
    // after the restart, which returns an empty string on success, only the new Review entry goes
    // up.
    server.stop();
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502478336#1#04#Review\r\n");
    const SyncReport offline = sync();
    EXPECT_FALSE(offline.ok);
    EXPECT_FALSE(offline.problem.isEmpty());
    EXPECT_EQ(folder.read("Ann.tpl"), "1502478336#1#03#Standup\r\n1502478336#1#04#Review\r\n");
    ASSERT_TRUE(server.restart().isEmpty());
    const SyncReport back = sync();
    ASSERT_TRUE(back.ok) << back.problem.toStdString();
    EXPECT_EQ(back.sent, 1);
    EXPECT_EQ(onServer(), "VEVENT|Standup|2024-12-14 10:00|; VEVENT|Review|2024-12-14 11:00|");
}

// The planner saves the day while a synchronisation waits for the server: the save is
// not written over, a cell changed by both keeps both texts, and what the planner saved
// goes to the server. (The test holds the day files' lock as the planner's save does.)
TEST_F(CalDavSync, ADaySavedWhileTheServerIsAskedKeepsItsChanges)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502478336#1#04#Review\r\n");
    ASSERT_TRUE(sync().ok);
    server.peer({"put", ownUid("1502478336-1-03"), "Standup in B2", ""});
    server.peer({"put", ownUid("1502478336-1-04"), "Review at 11", ""});

    // Holding the day files' lock keeps the sync thread's write waiting; asking lets this thread
    // read that thread's request count.
    std::unique_lock planner(dayfile::changeLock());
    std::atomic<DavHttp *> asking = nullptr;
    std::atomic<bool> over = false;
    SyncReport r;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        DavHttp http(Radicale::kUser, Radicale::kPassword);
        asking = &http;
        r = caldavsync::run(base(), "Ann", server.calendar(), http, kToday, kStamp);
        over = true;
    }));
    thread->start();
    // Once a request went, the synchronisation has read the day; its write waits for us.
    QDeadlineTimer deadline(30000);
    // Waits until a request went out, the sync ended, or 30 seconds passed; the sync must still be
    // running, or the save below would not fall between its read and its write.
    while (!over && !(asking && asking.load()->requestsSent() > 0) && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_FALSE(over) << r.problem.toStdString();
    folder.write("Ann.tpl", "1502478336#1#03#Standup at ten\r\n1502478336#1#04#Review\r\n"
                            "1502478336#2#05#Notes\r\n");
    planner.unlock();
    thread->wait();
    ASSERT_TRUE(r.ok) << r.problem.toStdString();
    EXPECT_EQ(r.conflicts, 1);
    // Standup, changed on both sides, keeps both texts; Review, changed only on the server, takes
    // its text; Notes, new in the save, goes up as a to-do at 12:00.
    EXPECT_EQ(folder.read("Ann.tpl"),
              "1502478336#1#03#Standup in B2 / Standup at ten\r\n1502478336#1#04#Review at 11\r\n"
              "1502478336#2#05#Notes\r\n");
    EXPECT_EQ(onServer(),
              "VEVENT|Standup in B2 / Standup at ten|2024-12-14 10:00|; "
              "VEVENT|Review at 11|2024-12-14 11:00|; VTODO|Notes|2024-12-14 12:00|NEEDS-ACTION");
}

// A server that fails: an error status, no answer in time, or an answer far too large.
// Each ends with a message, quickly, and leaves the day file as it was.
TEST(CalDavFaults, ServerErrorSilenceOrFloodEndsWithAMessageAndChangesNothing)
{
    BerlinTime berlin;
    ScratchFolder folder;
    const QByteArray day = "1502478336#1#03#Standup\r\n";
    folder.write("Ann.tpl", day);
    const struct {
        const char *name;
        QByteArray answer;  // empty: never answers
        bool flood;
        const char *says;
    } cases[] = {
        {"500", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", false, "500"},
        {"silent", "", false, "in time"},
        {"50 MB", "HTTP/1.1 207 Multi-Status\r\nContent-Length: 52428800\r\n\r\n", true, "MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTcpServer fake;
        // Port 0 lets the system choose a free port, which serverPort gives back for the URL.
        ASSERT_TRUE(fake.listen(QHostAddress::LocalHost, 0));
        // Keeps each accepted socket alive while the sync runs; they are deleted at the end of the
        // case.
        QList<QTcpSocket *> held;
        QObject::connect(&fake, &QTcpServer::newConnection, [&] {
            QTcpSocket *s = fake.nextPendingConnection();
            held.append(s);
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &c] {
                s->readAll();
                // Reads and drops the request, then answers once per connection; the silent case
                // never answers.
                if (c.answer.isEmpty() || s->property("answered").toBool())
                    return;
                s->setProperty("answered", true);
                s->write(c.answer);
                // The header claims 52428800 bytes, fifty megabytes; each time the write buffer
                // empties another megabyte goes, up to fifty.
                if (c.flood) {
                    // 50 MB, a megabyte each time the last one is out
                    QObject::connect(s, &QTcpSocket::bytesWritten, s, [s] {
                        const int sent = s->property("sent").toInt();
                        if (sent < 50 && s->bytesToWrite() == 0) {
                            s->setProperty("sent", sent + 1);
                            s->write(QByteArray(1024 * 1024, 'x'));
                        }
                    });
                }
            });
        });
        DavHttp http("ann", "secret", 1500, 4 * 1024 * 1024);
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/ann/planner/").arg(fake.serverPort()));
        const SyncReport r = caldavsync::run(folder.path() + '/', "Ann", url, http, kToday, kStamp);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.problem.contains(c.says))
            << r.problem.toStdString() << " after " << http.requestsSent();
        // A failed run leaves the day file's bytes as they were and writes no Ann.caldav file.
        EXPECT_EQ(folder.read("Ann.tpl"), day);
        EXPECT_FALSE(QFile::exists(folder.file("Ann.caldav")));
        qDeleteAll(held);
    }
}

TEST(CalDavAddress, OnlyUnencryptedAddressesOfOtherMachinesNeedConsent)
{
    const struct {
        const char *url;
        bool clear;
    } cases[] = {
        {"https://cal.example.org/dav/", false}, {"http://cal.example.org/dav/", true},
        {"http://localhost:5232/ann/", false},   {"http://127.0.0.1:5232/ann/", false},
        {"http://[::1]:5232/ann/", false},       {"http://10.0.0.2/dav/", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(caldavsync::sendsInTheClear(QUrl(c.url)), c.clear) << c.url;
}
}  // namespace
