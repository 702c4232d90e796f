// The style whose extension-button icon is read on first use: nothing read until then,
// and then the very icon the style it stands over gives; other icons pass straight on.
#include "notes/ui/lazyiconstyle.h"

#include <QCommonStyle>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {
// Counts what is asked of it.
struct CountingStyle : QCommonStyle {
    mutable int asked = 0;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        ++asked;
        return QCommonStyle::standardIcon(which, option, widget);
    }
};

QImage imageOf(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage();
}
}  // namespace

TEST(LazyIconStyleTest, ExtensionIconsAreReadOnFirstUseAndMatchTheStyles)
{
    QCommonStyle plain;
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        auto *base = new CountingStyle;
        LazyIconStyle style(base);
        QMenuBar bar;
        const QIcon icon = style.standardIcon(which, nullptr, &bar);
        const QIcon copy = icon;  // a button keeps a copy
        EXPECT_FALSE(copy.isNull());
        EXPECT_EQ(base->asked, 0) << which;
        const QIcon real = plain.standardIcon(which, nullptr, &bar);
        ASSERT_FALSE(real.availableSizes().isEmpty()) << which;
        EXPECT_EQ(copy.availableSizes(), real.availableSizes()) << which;
        for (int size : {8, 16, 32})
            EXPECT_EQ(imageOf(copy, size), imageOf(real, size)) << which << " at " << size;
        EXPECT_EQ(base->asked, 1) << which;  // read once, whatever is asked after
    }
}

TEST(LazyIconStyleTest, OtherIconsComeFromTheStyleAtOnce)
{
    auto *base = new CountingStyle;
    LazyIconStyle style(base);
    const QIcon icon = style.standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(base->asked, 1);
    QCommonStyle plain;
    EXPECT_EQ(imageOf(icon, 16), imageOf(plain.standardIcon(QStyle::SP_DialogOkButton), 16));
}
