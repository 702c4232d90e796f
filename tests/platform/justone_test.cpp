// The single-instance guard between two starts of one program: the later start finds
// the name taken and hands the files it was given to the first, names of any kind
// arriving whole.
#include "platform/justone.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

TEST(JustOne, LaterStartHandsItsFilesToTheFirst)
{
    const QString name = QStringLiteral("justone-test-") + QUuid::createUuid().toString(QUuid::Id128);
    TJustOne32 first(name);
    ASSERT_TRUE(first.isFirst());
    QSignalSpy activated(&first, &TJustOne32::activationRequested);
    QSignalSpy files(&first, &TJustOne32::filesRequested);

    TJustOne32 later(name);
    EXPECT_FALSE(later.isFirst());
    const QStringList named{QStringLiteral("/home/u/shopping list.rtf"), QStringLiteral("/tmp/two\nlines %41.txt"),
                            QStringLiteral("/tmp/n\u00f6tes \u263a.txt")};
    ASSERT_TRUE(later.activateFirst(named));
    ASSERT_TRUE(files.wait(5000));
    EXPECT_EQ(activated.size(), 1);
    EXPECT_EQ(files.at(0).at(0).toStringList(), named);

    // A later start without files only brings the first forward.
    ASSERT_TRUE(later.activateFirst());
    ASSERT_TRUE(activated.wait(5000));
    EXPECT_EQ(files.size(), 1);
}
