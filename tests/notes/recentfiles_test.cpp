// The recent files: newest first, each once, at most eight, kept in the user's config
// folder; a path taken off stays off.
#include "notes/core/recentfiles.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(RecentFiles, NewestFirstOnceEachAtMostEight)
{
    QFile::remove(recentfiles::file());
    EXPECT_TRUE(recentfiles::list().isEmpty());
    for (int i = 1; i <= 10; ++i)
        recentfiles::add(u"/notes/%1.rtf"_qs.arg(i));
    recentfiles::add(u"/notes/5.rtf"_qs);
    const QStringList got = recentfiles::list();
    EXPECT_EQ(got, (QStringList{u"/notes/5.rtf"_qs, u"/notes/10.rtf"_qs, u"/notes/9.rtf"_qs,
                                u"/notes/8.rtf"_qs, u"/notes/7.rtf"_qs, u"/notes/6.rtf"_qs,
                                u"/notes/4.rtf"_qs, u"/notes/3.rtf"_qs}));
    EXPECT_TRUE(recentfiles::file().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    EXPECT_EQ(QFile(recentfiles::file()).permissions() & 0x0FFF,
              QFileDevice::ReadUser | QFileDevice::WriteUser);

    recentfiles::remove(u"/notes/9.rtf"_qs);
    EXPECT_FALSE(recentfiles::list().contains(u"/notes/9.rtf"_qs));
    EXPECT_EQ(recentfiles::list().size(), 7);
}
