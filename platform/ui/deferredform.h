#pragma once
// A window whose controls are made when it is first shown rather than when it is
// created. A window created at start-up whose creation shows nothing thus exists from
// then on, while start-up need not wait for controls that a user may never open.
#include <QWidget>

class TDeferredForm : public QWidget {
public:
    using QWidget::QWidget;

    // Makes the controls unless they are made already; showing the window does it too.
    void ensureControls();
    bool controlsMade() const { return made_; }
    void setVisible(bool visible) override;

protected:
    // Makes the controls and runs what the window's creation would have done with them.
    virtual void createControls() = 0;

private:
    bool made_ = false;
};
