#pragma once
// Shows text highlights that would vanish on the note's own page colour (a yellow
// highlight on the yellow note) in a deeper shade of their colour. Only the view
// changes: the document keeps the colour it was given, and saves it.
#include <QColor>
#include <QObject>

class QTextEdit;

class HighlightView : public QObject {
public:
    HighlightView(QTextEdit *editor, const QColor &page);

    // The colour a highlight is drawn in on the page: its own, or a deeper shade of it
    // where the two are too close to tell apart.
    static QColor shown(const QColor &highlight, const QColor &page);

private:
    void refresh();

    QTextEdit *editor_;
    QColor page_;
    bool pending_ = false;
};
