#pragma once
// Type to find over the main screen: the letters typed on it gather in a small list of
// the matching gadgets of every menu; the arrows choose, Enter starts the chosen one
// (as a click on it in its own menu would), Escape clears. A key held while clicking a
// gadget still opens the editor: the letters keep the edit key flag as the main
// screen does.
#include "launcher/programs/core/findindex.h"

#include <QFrame>
#include <optional>

class QLineEdit;
class QListWidget;

class TypeToFind : public QFrame {
    Q_OBJECT
public:
    // Lies over the main screen, hidden until the first letter.
    explicit TypeToFind(QWidget *mainScreen);

    // Letters typed on the main screen begin or continue the search.
    void type(const QString &text);
    void clear();
    QLineEdit *field() const { return Edit1; }
    QListWidget *list() const { return ListBox1; }
    // Hands the chosen find to the main screen, which starts it.
    void startChosen();

    static constexpr int kShown = 8;

Q_SIGNALS:
    void chosen(const QString &menu, int gadget);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Edit1Change();
    bool Edit1Key(QKeyEvent *key);
    void placeOver();

    QLineEdit *Edit1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    std::optional<FindIndex> index_;
    QList<qsizetype> shown_;
};
