// The coloured button's looks: hovered and pressed faces on every colour, and the
// bitmap pictures' transparent background.
#include "platform/core/bitmap.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/ui/keyboard.h"
#include "tests/support/qtest.h"

#include <QEnterEvent>
#include <QImage>
#include <gtest/gtest.h>

TEST(ColorSpeedButton, HoveredAndPressedShowOnEveryFace)
{
    for (const QColor face :
         {QColor(Qt::black), QColor(Qt::yellow), QColor(0, 128, 128), QColor(Qt::white)}) {
        TColorSpeedButton b;
        b.resize(30, 22);
        b.setFaceColor(face);
        const QImage rest = b.grab().toImage();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        const QImage hovered = b.grab().toImage();
        b.setDown(true);
        const QImage pressed = b.grab().toImage();
        EXPECT_NE(hovered, rest) << face.name().toStdString();
        EXPECT_NE(pressed, rest) << face.name().toStdString();
        EXPECT_NE(pressed, hovered) << face.name().toStdString();
    }
}

TEST(ColorSpeedButton, BitmapBackgroundIsTheBottomLeftColour)
{
    QImage bmp(4, 3, QImage::Format_RGB32);
    bmp.fill(QColor(192, 192, 192));
    bmp.setPixelColor(1, 1, Qt::red);
    bmp.setPixelColor(2, 1, QColor(192, 192, 191));  // close is not the same
    const QImage out = withTransparentBackground(bmp);
    EXPECT_EQ(out.pixelColor(0, 2).alpha(), 0);
    EXPECT_EQ(out.pixelColor(3, 0).alpha(), 0);
    EXPECT_EQ(out.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(2, 1), QColor(192, 192, 191));

    bmp.setPixelColor(0, 2, Qt::red);  // now red is the background and grey the picture
    const QImage swapped = withTransparentBackground(bmp);
    EXPECT_EQ(swapped.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(swapped.pixelColor(3, 0), QColor(192, 192, 192));
}

TEST(ColorSpeedButton, FocusFrameShowsOnlyOnceTheKeyboardWasUsedInTheWindow)
{
    followKeyboardUse();
    QWidget window;
    window.resize(100, 40);
    auto *first = new TColorSpeedButton(&window);
    first->setGeometry(0, 0, 40, 30);
    first->setFocusPolicy(Qt::StrongFocus);
    auto *second = new TColorSpeedButton(&window);
    second->setGeometry(50, 0, 40, 30);
    second->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    second->setFocus(Qt::MouseFocusReason);
    const QImage without = first->grab().toImage();
    first->setFocus(Qt::ActiveWindowFocusReason);  // as a window gives it when shown
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->grab().toImage(), without) << "a frame before any key";

    QTest::keyClick(first, Qt::Key_Shift);
    EXPECT_NE(first->grab().toImage(), without) << "no frame once a key was used";
    // For the rest of the window's life, wherever the focus goes.
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(second->grab().toImage(), without);
}

// The caption's size is kept between drawings: a new text or font must be measured
// again, both for the button's size and for where the picture beside it goes.
TEST(ColorSpeedButton, CaptionIsMeasuredAgainWhenItsTextOrFontChanges)
{
    TColorSpeedButton b;
    b.resize(200, 40);
    b.setFaceColor(Qt::white);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    b.setGlyph(red);
    const auto pictureLeft = [&b] {
        const QImage shot = b.grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, shot.height() / 2) == QColor(Qt::red))
                return x;
        return -1;
    };
    b.setText(QStringLiteral("Ab"));
    const QSize narrow = b.sizeHint();
    const int narrowLeft = pictureLeft();
    b.setText(QStringLiteral("A much longer caption"));
    EXPECT_GT(b.sizeHint().width(), narrow.width());
    EXPECT_LT(pictureLeft(), narrowLeft);

    QFont large = b.font();
    large.setPixelSize(30);
    b.setFont(large);
    EXPECT_GT(b.sizeHint().height(), narrow.height());
}
