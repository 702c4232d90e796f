#pragma once
// The text at the top of an editor's screen, kept across a change that has the note laid
// out again from its top (a Replace all spread over a long note): without it the screen
// would fall back to the note's first lines as the layout starts again, and the user
// would lose the place. Bringing it back lays the note out down to that place, no further.
#include <QTextCursor>

class QTextEdit;

class ScreenPlace {
public:
    explicit ScreenPlace(QTextEdit *editor);
    // Scrolls the editor back to the text it showed at the top when this was made.
    void restore() const;

private:
    QTextEdit *editor_;
    QTextCursor top_;  // moves with the edits made meanwhile
    int above_ = 0;  // how far the line with that text was scrolled above the screen's top
};
