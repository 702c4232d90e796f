#pragma once
// Keeps a window above all others, or lets it back into normal stacking. The change
// takes effect at once on a shown window, which stays where it is and as large as it
// is (setting the window flag the ordinary way would hide and re-create the window).
#include <QObject>

class QWidget;

class TTopMost : public QObject {
    Q_OBJECT
public:
    // The window owns the component; it starts in the window's current state.
    explicit TTopMost(QWidget *window);

    bool onTop() const;
    void setOnTop(bool on);

private:
    QWidget *window_;
};
