#include "platform/ui/fontdialog.h"

#include <QCheckBox>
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
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Selects the row whose text matches, or none.
void selectText(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty()) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(found.constFirst());
    list->scrollToItem(found.constFirst());
}

QIcon swatch(const QColor &c)
{
    QPixmap p(16, 12);
    p.fill(c);
    return QIcon(p);
}
}  // namespace

const QList<std::pair<QColor, QString>> &FontDialog::colors()
{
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
    grid->addWidget(new QLabel(tr("&Font:")), 0, 0);
    grid->addWidget(new QLabel(tr("Font st&yle:")), 0, 1);
    grid->addWidget(new QLabel(tr("&Size:")), 0, 2);
    FaceEdit = new QLineEdit;
    StyleEdit = new QLineEdit;
    StyleEdit->setReadOnly(true);
    SizeEdit = new QLineEdit;
    grid->addWidget(FaceEdit, 1, 0);
    grid->addWidget(StyleEdit, 1, 1);
    grid->addWidget(SizeEdit, 1, 2);
    FaceList = new QListWidget;
    FaceList->addItems(QFontDatabase::families());
    StyleList = new QListWidget;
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
    for (const auto &[c, name] : colors())
        ColorBox->addItem(swatch(c), name, c);
    effectsLayout->addWidget(StrikeOut);
    effectsLayout->addWidget(Underline);
    effectsLayout->addWidget(new QLabel(tr("&Color:")));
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
    const QString style = QFontDatabase::styleString(initial);
    selectText(StyleList, style);
    StyleEdit->setText(style);
    SizeEdit->setText(QString::number(initial.pointSizeF() > 0 ? initial.pointSizeF() : 8));
    selectText(SizeList, SizeEdit->text());
    StrikeOut->setChecked(initial.strikeOut());
    Underline->setChecked(initial.underline());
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
        const QString keep = StyleEdit->text();
        fillStyles();
        selectText(StyleList, keep);
        updateSample();
    });
    connect(FaceEdit, &QLineEdit::textEdited, this, [this](const QString &face) {
        family_ = face;
        selectText(FaceList, face);
        updateSample();
    });
    connect(StyleList, &QListWidget::currentTextChanged, this, [this](const QString &s) {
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
    StyleList->clear();
    QStringList styles = QFontDatabase::styles(family_);
    if (styles.isEmpty())
        styles = {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                  QStringLiteral("Bold Italic")};
    StyleList->addItems(styles);
}

QFont FontDialog::selectedFont() const
{
    const QString style = StyleEdit->text();
    const double size = std::clamp(SizeEdit->text().toDouble(), 1.0, 1638.0);
    QFont f = QFontDatabase::font(family_, style, qRound(size));
    if (f.family() != family_)
        f.setFamily(family_);  // a face this system lacks is still the face chosen
    // The style's words decide weight and slant even where the database has no such face.
    const QString lower = style.toLower();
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
    p.setColor(QPalette::WindowText, selectedColor());
    Sample->setPalette(p);
}
