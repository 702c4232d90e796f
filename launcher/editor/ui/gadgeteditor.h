#pragma once
// The gadget editor: one gadget of the menu on show (start mode, files path, name,
// colours, font, picture) and the four column titles, with a preview of the gadget.
// Save/Close writes the menu back and redraws the main screen; Save As writes a new
// menu file and stays open. While shown it keeps the main screen from taking input.
#include "launcher/editor/core/gadgetedits.h"
#include "platform/ui/deferredform.h"

#include <QHash>
#include <functional>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class TColorSpeedButton;
class TpsiStatusBar;

class TForm2 : public TDeferredForm {
    Q_OBJECT
public:
    // showMenu redraws the main screen from the menu table (its ShowMenu). It is called
    // straight, not signalled: when the drawing fails, Save/Close stops there with the
    // editor open and the main screen disabled, as any handler stops at its error.
    explicit TForm2(std::function<void()> showMenu = {}, QWidget *parent = nullptr);

    static constexpr int kClientWidth = 602;
    static constexpr int kClientHeight = 259;

Q_SIGNALS:
    // The editor has closed and the main screen is enabled again.
    void closed();

protected:
    void createControls() override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void createMenu();
    void createTopStrip();
    void createTitles();
    void createPreviewAndPaths();
    void createGroups();
    void createHelpTexts();
    TColorSpeedButton *pictureButton(const char *name, const QRect &place, const QPixmap &pic);
    void onClick(TColorSpeedButton *button, void (TForm2::*handler)());

    void FormShow();
    void FormClose();
    void ColorSpeedButton1Click();
    void ColorSpeedButton2Click();
    void ColorSpeedButton4Click();
    void ColorSpeedButton5Click();
    void ColorSpeedButton6Click();
    void ColorSpeedButton7Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit1Change();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();

    void setMainScreenEnabled(bool enabled);
    void setPreviewFace(const QString &fontName);
    void loadPreviewPicture(const QString &path);
    void placePicture(bool left);
    void setGraphicButtonsEnabled(bool enabled);
    GadgetTexts editTexts() const;
    GadgetLook previewLook() const;
    QString chooseFile(const QString &filter);

    QMenuBar *MainMenu1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QAction *Exit1 = nullptr;
    QWidget *client_ = nullptr;
    TColorSpeedButton *ColorSpeedButton1 = nullptr;
    TColorSpeedButton *ColorSpeedButton2 = nullptr;
    TColorSpeedButton *ColorSpeedButton3 = nullptr;
    TColorSpeedButton *ColorSpeedButton4 = nullptr;
    TColorSpeedButton *ColorSpeedButton5 = nullptr;
    TColorSpeedButton *ColorSpeedButton6 = nullptr;
    TColorSpeedButton *ColorSpeedButton7 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QButtonGroup *graphicGroup_ = nullptr;
    QButtonGroup *startModeGroup_ = nullptr;
    TpsiStatusBar *StatusBar = nullptr;

    std::function<void()> showMenu_;
    QHash<QObject *, QString> helpTexts_;
    QLabel *labels_[3] = {};  // Gadget Name, Files Path, Graphic Path
    int gadget_ = 1;
    bool placed_ = false;
    // The dialogs remember their last choice between showings.
    QColor colorDialogColor_ = Qt::black;
    QFont fontDialogFont_;
    QString saveDialogName_;
};
