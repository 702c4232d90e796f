#pragma once
// A scratch program folder with one registered planner user, and calendar texts made
// from a few lines of events, for the calendar tests. Local time is Berlin's, so that
// zoned and UTC times are seen to be converted.
#include "launcher/planner/core/passwordrecord.h"
#include "launcher/planner/core/usercheck.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/seamoverride.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

// The day the calendar tests take as today, and the time they stamp what they write.
inline const QDate kToday(2024, 12, 1);
inline const QDateTime kStamp(kToday, QTime(12, 0), Qt::UTC);

class BerlinTime {
public:
    BerlinTime() : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    ~BerlinTime()
    {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray saved_;
    bool had_;
};

class CalendarFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(usercheck::check(base(), "Ann", "pw", true)); }
    QString base() const { return folder.path() + QLatin1Char('/'); }
    QString dayFile() const { return folder.file("Ann.tpl"); }

    // A calendar around these components (CR LF added to each line).
    static QByteArray calendar(const QByteArray &components)
    {
        QByteArray out = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//Test//EN\n" + components
            + "END:VCALENDAR\n";
        return out.replace("\r\n", "\n").replace("\n", "\r\n");
    }
    static QByteArray event(const QByteArray &uid, const QByteArray &start,
                            const QByteArray &summary, const QByteArray &more = {})
    {
        return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:20240101T000000Z\nDTSTART" + start
            + "\nSUMMARY:" + summary + "\n" + more + "END:VEVENT\n";
    }

    BerlinTime berlin;
    ScratchFolder folder;
    SeamOverride<int> quickRecords{passwordrecord::iterationsSeam(), 1000};
};
