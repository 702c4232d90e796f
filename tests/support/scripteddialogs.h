#pragma once
// A Dialogs that records every question and answers from a script, so no test ever
// blocks on a modal box. Unscripted boxes answer OK / Cancel. While one exists it is the
// program's dialogs; the previous ones come back when it goes.
#include "platform/core/dialogs.h"
#include "tests/support/seamoverride.h"

#include <QList>
#include <deque>
#include <variant>

struct AskedBox {
    QString kind;  // "message", "question", "open", "save", "color", "font", "print"
    QString text;  // a font dialog's starting font; its starting colour is the caption
    QString caption;
    BoxIcon icon = BoxIcon::Information;
    FileDialogRequest file;
};

// A font dialog's answer with its colour.
struct FontAnswer {
    QFont font;
    QColor color;
};

class ScriptedDialogs : public Dialogs {
public:
    using Answer =
        std::variant<std::monostate, BoxButton, QString, QColor, QFont, bool, FontAnswer>;

    // Answers are taken in order, one per call that needs an answer.
    void answer(Answer a) { answers_.push_back(std::move(a)); }
    void cancelNext() { answers_.push_back(std::monostate{}); }

    const QList<AskedBox> &asked() const { return asked_; }
    QStringList messages() const;  // the texts of message boxes, in order
    void clear()
    {
        asked_.clear();
        answers_.clear();
    }

    BoxButton message(QWidget *, const QString &text, const QString &caption,
                      BoxIcon icon) override;
    BoxButton question(QWidget *, const QString &text, const QString &caption) override;
    std::optional<QString> openFile(QWidget *, const FileDialogRequest &req) override;
    std::optional<QString> saveFile(QWidget *, const FileDialogRequest &req) override;
    std::optional<QColor> color(QWidget *, const QColor &initial) override;
    std::optional<QFont> font(QWidget *, const QFont &initial, QColor *color) override;
    bool print(QWidget *, QPrinter *printer, bool setupOnly) override;

    // What print() does with the printer when answered true (e.g. set a PDF output).
    std::function<void(QPrinter *)> onPrint;

private:
    Answer next();
    SeamOverride<Dialogs *> installed_{dialogsSeam(), this};
    QList<AskedBox> asked_;
    std::deque<Answer> answers_;
};
