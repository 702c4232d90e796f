#pragma once
// The alarm dialog: a message and a time of day. The arrows pass the hour and minute
// to the alarm timer at once; OK arms it and keeps the message, Cancel disarms it, the
// close box does neither. The control box is disabled while the dialog is shown.
#include "platform/ui/deferredform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TQuorvelAlarm;
class TUpDown;

class TAlarm1 : public TDeferredForm {
    Q_OBJECT
public:
    explicit TAlarm1(TQuorvelAlarm *alarm, QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button2 = nullptr;
    TUpDown *UpDown1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    TUpDown *UpDown2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label5 = nullptr;

protected:
    void createControls() override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void connectHandlers();
    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void UpDown1Click();
    void UpDown2Click();

    TQuorvelAlarm *alarm_;
};
