/*
 * Serves the scripted dialogs. Each method first appends an AskedBox describing the request to
 * asked_. Any method that needs an answer then takes the front of answers_ through next(). An
 * answer of the wrong type for that box is still used up and acts as a cancel, so a script must
 * list its answers in the order the code under test asks. message() takes no answer and always
 * returns Ok.
 */
#include "tests/support/scripteddialogs.h"

// Once the script runs out, the answer is monostate, which every box treats as a cancel, so an
// unplanned dialog still returns at once.
ScriptedDialogs::Answer ScriptedDialogs::next()
{
    if (answers_.empty())
        return std::monostate{};
    Answer a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

// Keeps only the message boxes from asked_, in the order they were asked.
QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const AskedBox &b : asked_)
        if (b.kind == QLatin1String("message"))
            out << b.text;
    return out;
}

BoxButton ScriptedDialogs::message(QWidget *, const QString &text, const QString &caption,
                                   BoxIcon icon)
{
    asked_.append({QStringLiteral("message"), text, caption, icon, {}});
    return BoxButton::Ok;
}

BoxButton ScriptedDialogs::question(QWidget *, const QString &text, const QString &caption)
{
    asked_.append({QStringLiteral("question"), text, caption, BoxIcon::Question, {}});
    Answer a = next();
    // Only a BoxButton answer is returned as given; monostate or any other type gives Cancel.
    if (auto *b = std::get_if<BoxButton>(&a))
        return *b;
    return BoxButton::Cancel;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget *, const FileDialogRequest &req)
{
    asked_.append({QStringLiteral("open"), req.title, {}, BoxIcon::Information, req});
    Answer a = next();
    if (auto *s = std::get_if<QString>(&a))
        return *s;
    return std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget *, const FileDialogRequest &req)
{
    asked_.append({QStringLiteral("save"), req.title, {}, BoxIcon::Information, req});
    Answer a = next();
    if (auto *s = std::get_if<QString>(&a))
        return *s;
    return std::nullopt;
}

std::optional<QColor> ScriptedDialogs::color(QWidget *, const QColor &initial)
{
    // The colour box records the name of its starting colour as its text.
    asked_.append({QStringLiteral("color"), initial.name(), {}, BoxIcon::Information, {}});
    Answer a = next();
    if (auto *c = std::get_if<QColor>(&a))
        return *c;
    return std::nullopt;
}

std::optional<QFont> ScriptedDialogs::font(QWidget *, const QFont &initial, QColor *color)
{
    // The starting font goes into text and, only when a colour pointer is passed, that colour's
    // name goes into the caption.
    asked_.append({QStringLiteral("font"),
                   initial.toString(),
                   color ? color->name() : QString(),
                   BoxIcon::Information,
                   {}});
    Answer a = next();
    if (auto *f = std::get_if<QFont>(&a))
        return *f;
    // A FontAnswer also writes its colour back through color, and only when the caller passed one.
    // A plain QFont answer leaves the caller's colour untouched.
    if (auto *fc = std::get_if<FontAnswer>(&a)) {
        if (color)
            *color = fc->color;
        return fc->font;
    }
    return std::nullopt;
}

bool ScriptedDialogs::print(QWidget *, QPrinter *printer, bool setupOnly)
{
    asked_.append({QStringLiteral("print"),
                   setupOnly ? QStringLiteral("setup") : QString(),
                   {},
                   BoxIcon::Information,
                   {}});
    Answer a = next();
    // Only an answer of true counts. false, monostate or any other type returns false without
    // calling onPrint.
    const bool *ok = std::get_if<bool>(&a);
    if (!ok || !*ok)
        return false;
    // onPrint gets the printer before true is returned, so a test can point its output somewhere.
    if (onPrint)
        onPrint(printer);
    return true;
}
