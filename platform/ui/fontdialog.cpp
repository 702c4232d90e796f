/*
 * Builds a font chooser with three columns, each an edit over a list: family, style and size.
 * Below them sit the effects, a colour choice and a sample. family_ holds the chosen face, which
 * may be a typed name the list lacks. Each style row shows translated words but keeps the
 * database's own style name as its data. selectedFont rebuilds the font from the edits and that
 * data. The constructor loads the starting font before it connects any signal, so the loading runs
 * no handler, and it draws the sample once at its end.
 */
#include "platform/ui/fontdialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// Point sizes offered in the size list; a size typed into the edit need not be one of them.
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Selects the row whose text matches, or none.
void selectText(QListWidget *list, const QString &text)
{
    // MatchFixedString compares whole texts without regard to case, and the first match becomes
    // the current row.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty()) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(found.constFirst());
    list->scrollToItem(found.constFirst());
}

// The words of the font database's style names, shown in the user's language; the
// database's own name stays with the row.
const char *const kStyleWords[] = {
    QT_TRANSLATE_NOOP("FontDialog", "Regular"), QT_TRANSLATE_NOOP("FontDialog", "Italic"),
    QT_TRANSLATE_NOOP("FontDialog", "Oblique"), QT_TRANSLATE_NOOP("FontDialog", "Bold"),
    QT_TRANSLATE_NOOP("FontDialog", "Light"),   QT_TRANSLATE_NOOP("FontDialog", "Medium"),
    QT_TRANSLATE_NOOP("FontDialog", "Condensed"), QT_TRANSLATE_NOOP("FontDialog", "Semibold"),
    QT_TRANSLATE_NOOP("FontDialog", "Thin"),
};

// Each space-separated word that equals a known word, ignoring case, is replaced by its
// translation, and unknown words stay as they are: "Bold Italic" becomes the translated "Bold", a
// space and the translated "Italic". Runs of spaces shrink to one, since empty parts are dropped.
QString shownStyle(const QString &style)
{
    QStringList words = style.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words)
        for (const char *known : kStyleWords)
            if (word.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
                word = QCoreApplication::translate("FontDialog", known);
    return words.join(QLatin1Char(' '));
}

// A label whose mnemonic moves the keyboard to its control.
QLabel *labelFor(const QString &text, QWidget *control)
{
    auto *label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// A 16×12 pixmap filled with the colour, as the icon of a colour row.
QIcon swatch(const QColor &c)
{
    QPixmap p(16, 12);
    p.fill(c);
    return QIcon(p);
}
}  // namespace

const QList<std::pair<QColor, QString>> &FontDialog::colors()
{
    // Built once, on the first call, so the names are translated into the language in force at
    // that call.
    static const QList<std::pair<QColor, QString>> list = {
        {QColor(0, 0, 0), tr("Black")},        {QColor(128, 0, 0), tr("Maroon")},
        {QColor(0, 128, 0), tr("Green")},      {QColor(128, 128, 0), tr("Olive")},
        {QColor(0, 0, 128), tr("Navy")},       {QColor(128, 0, 128), tr("Purple")},
        {QColor(0, 128, 128), tr("Teal")},     {QColor(128, 128, 128), tr("Gray")},
        {QColor(192, 192, 192), tr("Silver")}, {QColor(255, 0, 0), tr("Red")},
        {QColor(0, 255, 0), tr("Lime")},       {QColor(255, 255, 0), tr("Yellow")},
        {QColor(0, 0, 255), tr("Blue")},       {QColor(255, 0, 255), tr("Fuchsia")},
        {QColor(0, 255, 255), tr("Aqua")},     {QColor(255, 255, 255), tr("White")},
    };
    return list;
}

FontDialog::FontDialog(const QFont &initial, const QColor &color, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Font"));
    auto *grid = new QGridLayout;
    FaceEdit = new QLineEdit;
    StyleEdit = new QLineEdit;
    StyleEdit->setReadOnly(true);
    SizeEdit = new QLineEdit;
    StyleList = new QListWidget;
    grid->addWidget(labelFor(tr("&Font:"), FaceEdit), 0, 0);
    grid->addWidget(labelFor(tr("Font st&yle:"), StyleList), 0, 1);
    grid->addWidget(labelFor(tr("&Size:"), SizeEdit), 0, 2);
    grid->addWidget(FaceEdit, 1, 0);
    grid->addWidget(StyleEdit, 1, 1);
    grid->addWidget(SizeEdit, 1, 2);
    FaceList = new QListWidget;
    FaceList->addItems(QFontDatabase::families());
    SizeList = new QListWidget;
    for (int s : kSizes)
        SizeList->addItem(QString::number(s));
    grid->addWidget(FaceList, 2, 0);
    grid->addWidget(StyleList, 2, 1);
    grid->addWidget(SizeList, 2, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);

    auto *effects = new QGroupBox(tr("Effects"));
    auto *effectsLayout = new QVBoxLayout(effects);
    StrikeOut = new QCheckBox(tr("Stri&keout"));
    Underline = new QCheckBox(tr("&Underline"));
    ColorBox = new QComboBox;
    // Each row keeps its QColor as item data, which findData searches below and selectedColor
    // reads back.
    for (const auto &[c, name] : colors())
        ColorBox->addItem(swatch(c), name, c);
    effectsLayout->addWidget(StrikeOut);
    effectsLayout->addWidget(Underline);
    effectsLayout->addWidget(labelFor(tr("&Color:"), ColorBox));
    effectsLayout->addWidget(ColorBox);
    auto *sampleBox = new QGroupBox(tr("Sample"));
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    Sample = new QLabel(QStringLiteral("AaBbYyZz"));
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(160, 48);
    sampleLayout->addWidget(Sample);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sampleBox, 3, 1, 1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(buttons);

    // The starting font and colour; a colour not in the list is added as "Custom".
    family_ = initial.family();
    FaceEdit->setText(family_);
    selectText(FaceList, family_);
    fillStyles();
    selectStyle(initial);
    // A font with no point size, such as a pixel-sized one, starts at 8. QString::number writes
    // 12.0 as "12", so it matches the list row "12", while 10.5 becomes "10.5", which matches no
    // row.
    SizeEdit->setText(QString::number(initial.pointSizeF() > 0 ? initial.pointSizeF() : 8));
    selectText(SizeList, SizeEdit->text());
    StrikeOut->setChecked(initial.strikeOut());
    Underline->setChecked(initial.underline());
    // An invalid colour stands for black, which is in the list. Any colour not in the list, say
    // (10, 20, 30), is appended as a "Custom" row at the end and selected.
    int colorRow = ColorBox->findData(color.isValid() ? color : QColor(Qt::black));
    if (colorRow < 0) {
        ColorBox->addItem(swatch(color), tr("Custom"), color);
        colorRow = ColorBox->count() - 1;
    }
    ColorBox->setCurrentIndex(colorRow);

    connect(FaceList, &QListWidget::currentTextChanged, this, [this](const QString &face) {
        if (face.isEmpty())
            return;
        family_ = face;
        FaceEdit->setText(face);
        // Taken before fillStyles clears the rows, because styleName needs them to turn the shown
        // style back into the database's name; selectStyle then finds the closest style in the new
        // family.
        const QFont keep = selectedFont();
        fillStyles();
        selectStyle(keep);
        updateSample();
    });
    connect(FaceEdit, &QLineEdit::textEdited, this, [this](const QString &face) {
        // The typed text becomes the face even when no row matches. A matching row becomes
        // current, which runs the list handler above; it refills the styles and writes the row's
        // text into the edit. setText does not emit textEdited, so the two handlers do not loop.
        family_ = face;
        selectText(FaceList, face);
        updateSample();
    });
    connect(StyleList, &QListWidget::currentTextChanged, this, [this](const QString &s) {
        // The style edit is read-only, so the style changes only through this list.
        if (!s.isEmpty())
            StyleEdit->setText(s);
        updateSample();
    });
    connect(SizeList, &QListWidget::currentTextChanged, this, [this](const QString &s) {
        if (!s.isEmpty())
            SizeEdit->setText(s);
        updateSample();
    });
    connect(SizeEdit, &QLineEdit::textEdited, this, [this] { updateSample(); });
    connect(StrikeOut, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(Underline, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(ColorBox, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    updateSample();
}

void FontDialog::fillStyles()
{
    // Rows show translated words and keep the database's name under Qt::UserRole. A family the
    // database has no styles for, such as a typed name that is not installed, gets four generic
    // styles.
    StyleList->clear();
    QStringList styles = QFontDatabase::styles(family_);
    if (styles.isEmpty())
        styles = {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                  QStringLiteral("Bold Italic")};
    for (const QString &style : styles) {
        auto *row = new QListWidgetItem(shownStyle(style), StyleList);
        row->setData(Qt::UserRole, style);
    }
}

// The row of the font's own style, else the first with its weight and slant: a face the
// system lacks names its style in words the list may not hold ("Normal").
void FontDialog::selectStyle(const QFont &font)
{
    const QString own = QFontDatabase::styleString(font);
    QListWidgetItem *best = nullptr;
    // First pass: the row whose database name equals the font's own style, ignoring case. Second
    // pass: the first row whose words give the same weight and slant. For a bold upright font
    // whose style is "Normal", that is the first row naming "bold" but neither "italic" nor
    // "oblique". Last resort: the first row.
    for (int i = 0; i < StyleList->count() && !best; ++i) {
        QListWidgetItem *row = StyleList->item(i);
        if (row->data(Qt::UserRole).toString().compare(own, Qt::CaseInsensitive) == 0)
            best = row;
    }
    for (int i = 0; i < StyleList->count() && !best; ++i) {
        const QString style = StyleList->item(i)->data(Qt::UserRole).toString().toLower();
        const bool bold = style.contains(QLatin1String("bold"));
        const bool italic =
            style.contains(QLatin1String("italic")) || style.contains(QLatin1String("oblique"));
        if (bold == font.bold() && italic == font.italic())
            best = StyleList->item(i);
    }
    if (!best && StyleList->count() > 0)
        best = StyleList->item(0);
    if (best) {
        StyleList->setCurrentItem(best);
        StyleList->scrollToItem(best);
        // Set here as well as by the list's handler, because in the constructor that handler is
        // not yet connected.
        StyleEdit->setText(best->text());
    }
}

// The database's name of the style shown in the edit.
QString FontDialog::styleName() const
{
    const QString shown = StyleEdit->text();
    for (int i = 0; i < StyleList->count(); ++i)
        if (StyleList->item(i)->text() == shown)
            return StyleList->item(i)->data(Qt::UserRole).toString();
    // A shown text that no row holds is taken as the style name as it stands.
    return shown;
}

QFont FontDialog::selectedFont() const
{
    const QString style = styleName();
    // Text that is not a number reads as 0 and is raised to 1. For "10.5", the database is asked
    // for size 11, and setPointSizeF below restores 10.5.
    const double size = std::clamp(SizeEdit->text().toDouble(), 1.0, 1638.0);
    QFont f = QFontDatabase::font(family_, style, qRound(size));
    // The database may hand back another family when it has no such face.
    if (f.family() != family_)
        f.setFamily(family_);  // a face this system lacks is still the face chosen
    // The style's words decide weight and slant even where the database has no such face.
    const QString lower = style.toLower();
    // Matched as substrings, so "Semibold" counts as bold and "Oblique" as italic.
    f.setBold(lower.contains(QLatin1String("bold")));
    f.setItalic(lower.contains(QLatin1String("italic"))
                || lower.contains(QLatin1String("oblique")));
    f.setPointSizeF(size);
    f.setStrikeOut(StrikeOut->isChecked());
    f.setUnderline(Underline->isChecked());
    return f;
}

QColor FontDialog::selectedColor() const
{
    return ColorBox->currentData().value<QColor>();
}

void FontDialog::updateSample()
{
    Sample->setFont(selectedFont());
    QPalette p = Sample->palette();
    // A label draws its text in the palette's WindowText colour.
    p.setColor(QPalette::WindowText, selectedColor());
    Sample->setPalette(p);
}
