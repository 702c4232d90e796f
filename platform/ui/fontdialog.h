#pragma once
// The font dialog both programs use: face, style and size lists, the effects
// (strikeout, underline), a colour choice and a sample of the result.
#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QLineEdit;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(const QFont &initial, const QColor &color, QWidget *parent = nullptr);

    QFont selectedFont() const;
    QColor selectedColor() const;

    // The colour choices, in list order, with their names.
    static const QList<std::pair<QColor, QString>> &colors();

    QListWidget *FaceList, *StyleList, *SizeList;
    QLineEdit *FaceEdit, *StyleEdit, *SizeEdit;
    QCheckBox *StrikeOut, *Underline;
    QComboBox *ColorBox;
    QLabel *Sample;

private:
    void fillStyles();
    void selectStyle(const QFont &font);
    QString styleName() const;
    void updateSample();
    QString family_;
};
