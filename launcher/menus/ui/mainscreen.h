#pragma once
// The main screen: the full-screen menu of 56 gadgets in four titled columns under a
// caption bar with a running clock.
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class SecondTimer;
class TColorSpeedButton;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);

    void ShowMenu();
    // A gadget found by type to find: its own menu comes on show, then it acts as a
    // plain click on it would.
    void activateFound(const QString &menu, int n);
    // Back from the gadget editor, the keyboard rests on the gadget that was edited.
    void takeBackFocus(int n);

    TColorSpeedButton *gadget(int n) const { return gadgets_[n - 1]; }
    QLabel *titlePanel(int column) const { return titles_[column - 1]; }
    QLabel *clockLabel() const { return Label1; }
    TColorSpeedButton *closeButton() const { return ColorSpeedButton57; }
    // Where gadget N lies within the menu area.
    static QPoint gadgetPlace(int n);
    // Where an arrow key moves the keyboard from gadget n.
    static int neighbour(int n, int key);
    // The start menu the main screen loads when it is made; where it is missing, the
    // making asks whether to end the program.
    static QString startMenuFile();

Q_SIGNALS:
    // A letter or digit typed on the main screen, for type to find.
    void findTyped(const QString &text);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormCreate();
    void createCaptionBar();
    void createMenuArea();
    void FormShow();
    void GadgetClick(int n);
    void GadgetKey(int n, int key);
    void describeGadget(int n);
    void activate(int n);
    void openEditor(int n);
    void ColorSpeedButton57Click();
    void Timer1Timer();

    QLabel *Panel6 = nullptr;
    QLabel *Label1 = nullptr;
    TColorSpeedButton *ColorSpeedButton57 = nullptr;
    QFrame *Panel5 = nullptr;
    std::array<TColorSpeedButton *, 56> gadgets_{};
    std::array<QLabel *, 4> titles_{};
    SecondTimer *Timer1 = nullptr;
    // The gadget key held down and not yet acted on: it acts when it is let go, unless a
    // click came while it was held (that click edits instead).
    int pendingKey_ = 0;
};
