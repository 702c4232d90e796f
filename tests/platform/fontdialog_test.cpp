// The font dialog: it starts from the font and colour it is given, and what is chosen
// in its lists, effects and colour box comes back whole and shows in the sample.
#include "platform/ui/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "tests/support/qtest.h"
#include <gtest/gtest.h>

namespace {

TEST(FontDialog, StartsFromTheGivenFontAndColour)
{
    QFont start(QStringLiteral("MS Sans Serif"), 8);
    start.setUnderline(true);
    FontDialog d(start, QColor(128, 0, 0));
    EXPECT_EQ(d.FaceEdit->text(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(d.SizeEdit->text(), QStringLiteral("8"));
    EXPECT_TRUE(d.Underline->isChecked());
    EXPECT_FALSE(d.StrikeOut->isChecked());
    EXPECT_EQ(d.ColorBox->currentText(), QStringLiteral("Maroon"));
    EXPECT_EQ(d.selectedColor(), QColor(128, 0, 0));
    EXPECT_EQ(d.selectedFont().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(d.selectedFont().pointSize(), 8);

    // A colour outside the list is offered as it is, not changed to a listed one.
    FontDialog custom(start, QColor(1, 2, 3));
    EXPECT_EQ(custom.ColorBox->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(custom.selectedColor(), QColor(1, 2, 3));
}

TEST(FontDialog, ChoicesComeBackWholeAndShowInTheSample)
{
    FontDialog d(QFont(QStringLiteral("MS Sans Serif"), 8), QColor());
    EXPECT_EQ(d.selectedColor(), QColor(Qt::black));  // no colour given: black
    ASSERT_GT(d.FaceList->count(), 0);
    const QString face = d.FaceList->item(0)->text();
    d.FaceList->setCurrentRow(0);
    d.StyleEdit->setText(QStringLiteral("Bold Italic"));
    d.SizeList->setCurrentItem(
        d.SizeList->findItems(QStringLiteral("14"), Qt::MatchExactly).constFirst());
    d.StrikeOut->setChecked(true);
    d.ColorBox->setCurrentIndex(d.ColorBox->findText(QStringLiteral("Blue")));
    const QFont f = d.selectedFont();
    EXPECT_EQ(f.family(), face);
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.strikeOut());
    EXPECT_EQ(d.selectedColor(), QColor(0, 0, 255));
    EXPECT_EQ(d.Sample->font().pointSize(), 14);
    EXPECT_EQ(d.Sample->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(FontDialog::colors().size(), 16);
}

TEST(FontDialog, LabelsTakeTheKeyboardToTheirControlsAndTheStyleIsAlwaysARow)
{
    // A face this system lacks, whose style reads "Normal" to the font database.
    FontDialog d(QFont(QStringLiteral("MS Sans Serif"), 8), QColor());
    for (QLabel *label : d.findChildren<QLabel *>()) {
        if (!label->text().contains(QLatin1Char('&')))
            continue;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString() << " shows its '&'";
    }
    ASSERT_NE(d.StyleList->currentItem(), nullptr) << "no style row chosen";
    EXPECT_EQ(d.StyleEdit->text(), d.StyleList->currentItem()->text());
    EXPECT_FALSE(d.selectedFont().bold());
    EXPECT_FALSE(d.selectedFont().italic());

    // Alt and the marked letter move the keyboard, as the labels promise.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const struct {
        Qt::Key key;
        QWidget *control;
    } mnemonics[] = {{Qt::Key_S, d.SizeEdit}, {Qt::Key_Y, d.StyleList}, {Qt::Key_F, d.FaceEdit},
                     {Qt::Key_C, d.ColorBox}};
    for (const auto &m : mnemonics) {
        QTest::keyClick(&d, m.key, Qt::AltModifier);
        EXPECT_TRUE(m.control->hasFocus()) << "Alt+" << char(m.key);
    }

    // A bold italic font starts at a bold italic row.
    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setBold(true);
    bold.setItalic(true);
    FontDialog b(bold, QColor());
    ASSERT_NE(b.StyleList->currentItem(), nullptr);
    EXPECT_TRUE(b.selectedFont().bold());
    EXPECT_TRUE(b.selectedFont().italic());
}

}  // namespace
