#pragma once
// The launcher's seven windows, each created once at start-up and reachable
// program-wide by its instance name. The shell, which knows every class, puts each
// window in by its own class and reaches it so; the rooms see each other's windows
// only as QWidget, to show, hide, enable and disable them.
class QWidget;
class TForm1;
class TMainForm;
class TForm2;
class TMainFormer;
class TAlarm1;
class TForm3;
class TForm4;

template <typename Form>
class SetWindow {
public:
    Form *form() const { return form_; }
    QWidget *widget() const { return widget_; }
    // Where Form's class is known: the window itself.
    void set(Form *form)
    {
        form_ = form;
        widget_ = form;
    }
    // A plain widget in the window's place, for a test of another room.
    void setStandIn(QWidget *standIn)
    {
        form_ = nullptr;
        widget_ = standIn;
    }

private:
    Form *form_ = nullptr;
    QWidget *widget_ = nullptr;
};

struct WindowSet {
    SetWindow<TForm1> Form1;            // control box, the main window
    SetWindow<TMainForm> MainForm;      // main screen
    SetWindow<TForm2> Form2;            // gadget editor
    SetWindow<TMainFormer> MainFormer;  // planner
    SetWindow<TAlarm1> Alarm1;          // alarm dialog
    SetWindow<TForm3> Form3;            // screen blanker
    SetWindow<TForm4> Form4;            // about box
};
