// The caret of a long note after a Replace all spread over it: its blink lays out nothing
// below the screen, and goes on once the layout has reached it.
#include "notes/core/textsearch.h"
#include "notes/ui/lazycaret.h"

#include "tests/support/qtest.h"
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// Sees the text control's timer events that get through: the blink among them.
struct TimerSeen : QObject {
    int id = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            id = static_cast<QTimerEvent *>(event)->timerId();
        return false;
    }
};
}  // namespace

TEST(LazyCaretTest, BlinkBelowTheLaidOutPartWaitsForTheLayout)
{
    QTextEdit editor;
    editor.resize(400, 300);
    QObject *control = nullptr;
    for (QObject *child : editor.children())
        if (child->inherits("QWidgetTextControl"))
            control = child;
    ASSERT_NE(control, nullptr);
    TimerSeen seen;
    control->installEventFilter(&seen);  // runs after the caret's own filter
    auto *caret = new LazyCaret(&editor);
    QString text;
    for (int i = 0; i < 4000; ++i)
        text += i % 10 == 0 ? u"a rare line of a long note\n"_qs : u"a plain line of a long note\n"_qs;
    editor.setPlainText(text);
    editor.show();
    editor.activateWindow();
    editor.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.moveCursor(QTextCursor::End);
    editor.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.id != 0; }, 3000)) << "the caret never blinked";

    ASSERT_EQ(replaceAll(*editor.document(), u"rare"_qs, u"seldom"_qs, {}), 400);
    QTextBlock last = editor.document()->lastBlock();
    ASSERT_FALSE(caret->caretLaidOut());
    QTimerEvent blink(seen.id);
    seen.id = 0;
    QCoreApplication::sendEvent(control, &blink);
    EXPECT_EQ(seen.id, 0);
    EXPECT_EQ(last.layout()->lineCount(), 0) << "the blink laid the note out down to the caret";

    // The layout goes on between events; once it has reached the caret, the caret blinks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return caret->caretLaidOut(); }, 10000));
    QCoreApplication::sendEvent(control, &blink);
    EXPECT_EQ(seen.id, blink.timerId());
}
