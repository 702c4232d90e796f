#pragma once
// The about box: name, icon, owner and organisation, and the memory figures of
// start-up. Every showing plays Magic.wav and disables the launcher's other five
// windows; closing it enables all five again, whatever state they were in.
#include "platform/ui/deferredform.h"
#include "platform/ui/sysinfo.h"

class QFrame;
class QLabel;
class QPushButton;
class TPlayWav;
class TTopMost;

class TForm4 : public TDeferredForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QFrame *Panel4 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QFrame *Panel5 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label19 = nullptr;
    QPushButton *BitBtn3 = nullptr;

protected:
    void createControls() override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void fillTexts();
    void FormShow();
    void FormClose();
    void BitBtn3Click();

    TSysInfo32 SysInfo321;
    // The figures of start-up, shown when the labels are made.
    QString owner_;
    QString organization_;
    QString physicalMemory_;
    QString memoryLoad_;
    TPlayWav *PlayWav1;
    TTopMost *TopMost1;
    bool centred_ = false;
};
