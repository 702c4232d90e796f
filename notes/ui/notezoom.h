#pragma once
// Zoom of one note's view: Ctrl+wheel, Ctrl+plus, Ctrl+minus and Ctrl+0, and the items
// "Zoom &in", "Zoom &out" and "&Normal size" at the end of the note menus' Character menu. Only the
// view changes: the note is laid out for a screen of more or fewer dots per inch, so
// every size in it grows alike, and its text, fonts and changed flag stay as they are.
#include <QImage>
#include <QObject>

class NoteMenus;
class QTextEdit;
class TEditForm;

class NoteZoom : public QObject {
    Q_OBJECT
public:
    explicit NoteZoom(TEditForm &note);

    int percent() const { return percent_; }
    void setPercent(int percent);  // kept within 25 to 400
    void zoomIn();
    void zoomOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QTextEdit *editor_;
    QWidget *viewport_;  // compared only: it may be going down with the editor
    int percent_ = 100;
    QImage device_;  // the screen the note is laid out for, at the zoomed resolution
};

// The zoom items, acting on the zoom of the note the menus follow.
void addZoomItems(NoteMenus &menus);
