// Qt's own boxes as the programs show them.
#include "platform/ui/qtdialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows a box through run, and once it is up measures it and closes it: the width of the
// box and of its caption in a bold face, as title bars set it.
std::pair<int, int> measureBox(const std::function<void()> &run)
{
    std::pair<int, int> widths{-1, -1};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QFont title = box->font();
        title.setBold(true);
        widths = {box->width(), QFontMetrics(title).horizontalAdvance(box->windowTitle())};
        box->reject();
    });
    poll.start(10);
    run();
    return widths;
}

TEST(QtDialogs, AShortTextStillGivesTheCaptionItsWholeWidth)
{
    QtDialogs dialogs;
    const std::function<void()> boxes[] = {
        [&] {
            dialogs.message(nullptr, QStringLiteral("Hi"),
                            QStringLiteral("Quorvel Start Alarm Call."), BoxIcon::Information);
        },
        [&] {
            dialogs.message(nullptr, QStringLiteral("Bad Password !"),
                            QStringLiteral("Information"), BoxIcon::Information);
        },
        [&] {
            dialogs.question(
                nullptr, QStringLiteral("?"),
                QStringLiteral(
                    "A rather long caption for a question box, longer than its buttons"));
        },
    };
    for (const auto &show : boxes) {
        const auto [box, caption] = measureBox(show);
        ASSERT_GE(box, 0) << "no box came up";
        EXPECT_GE(box, caption + 100) << "box " << box << " for a caption of " << caption;
    }
}

}  // namespace
