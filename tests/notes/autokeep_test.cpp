// Changed notes kept in the recovery folder while Jotterly runs: written a moment after
// typing pauses, gone from the folder once saved or given up, and what an earlier run kept
// left alone while nothing has changed.
#include "notes/core/recovery.h"
#include "notes/ui/autokeep.h"
#include "tests/notes/framefixture.h"

#include "tests/support/qtest.h"
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
QStringList keptTexts()
{
    QStringList out;
    for (const recovery::Note &n : recovery::kept())
        out << n.fileName + u": "_qs + QString::fromLatin1(n.rtf);
    return out;
}

bool keptHas(const QString &text)
{
    return QTest::qWaitFor(
        [&] { return keptTexts().join(u"\n"_qs).contains(text); }, 4 * AutoKeep::pauseMs());
}

class AutoKeepTest : public FrameFixture {
protected:
    void SetUp() override
    {
        recovery::clear();  // the test program's own data folder (privatehome.cpp)
        FrameFixture::SetUp();
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        recovery::clear();
    }
};

TEST_F(AutoKeepTest, TypedTextIsKeptAfterAPauseAndLeavesOnceSavedOrGivenUp)
{
    TEditForm *a = frame->New1Click();
    QTest::keyClicks(a->Editor, u"first words"_qs);
    TEditForm *b = frame->New1Click();
    QTest::keyClicks(b->Editor, u"second note"_qs);
    ASSERT_TRUE(keptHas(u"first words"_qs)) << keptTexts().join(u"\n"_qs).toStdString();
    ASSERT_TRUE(keptHas(u"second note"_qs)) << keptTexts().join(u"\n"_qs).toStdString();
    EXPECT_EQ(recovery::kept().size(), 2);

    QTest::keyClicks(a->Editor, u" and more"_qs);
    EXPECT_TRUE(keptHas(u"first words and more"_qs)) << keptTexts().join(u"\n"_qs).toStdString();

    a->Editor->document()->setModified(false);  // as a save leaves it
    EXPECT_TRUE(QTest::qWaitFor([] { return recovery::kept().size() == 1; }, 4000));
    EXPECT_TRUE(keptTexts().join(u"\n"_qs).contains(u"second note"_qs));

    dlg.answer(BoxButton::No);  // given up
    EXPECT_TRUE(b->close());
    EXPECT_TRUE(QTest::qWaitFor([] { return recovery::kept().isEmpty(); }, 4000))
        << keptTexts().join(u"\n"_qs).toStdString();
}

TEST_F(AutoKeepTest, AnEarlierRunsNotesStayWhileNothingChanged)
{
    recovery::keep({{u"/tmp/earlier.rtf"_qs, "{\\rtf1 earlier\\par}"}});
    TEditForm *note = frame->New1Click();
    auto *keeper = frame->findChild<AutoKeep *>();
    ASSERT_NE(keeper, nullptr);
    keeper->keepNow();
    keeper->wait();
    EXPECT_EQ(recovery::kept().size(), 1);
    note->close();
}

TEST_F(AutoKeepTest, TypingDuringTheKeepingIsKeptByTheNextOne)
{
    auto *keeper = frame->findChild<AutoKeep *>();
    ASSERT_NE(keeper, nullptr);
    TEditForm *note = frame->New1Click();
    // Long enough that its RTF is still being made while the typing goes on.
    note->Editor->setPlainText(QString(u"long note text\n"_qs).repeated(40000));
    keeper->keepNow();
    QTest::keyClicks(note->Editor, u"typed meanwhile"_qs);
    keeper->keepNow();
    keeper->wait();
    ASSERT_TRUE(keptHas(u"typed meanwhile"_qs));
    EXPECT_EQ(recovery::kept().size(), 1);

    // A note given up while its copy is written: the folder ends up empty.
    QTest::keyClicks(note->Editor, u"!"_qs);
    keeper->keepNow();
    dlg.answer(BoxButton::No);
    EXPECT_TRUE(note->close());
    keeper->wait();
    EXPECT_TRUE(QTest::qWaitFor([] { return recovery::kept().isEmpty(); }, 4000))
        << keptTexts().join(u"\n"_qs).toStdString();
}
}  // namespace
