// jot-spell-bench [MEGABYTES]: a note of that much text (10 unless given) in a shown note
// window with spelling checked as typed, then in milliseconds: the first check (the words
// on screen and several pages round it; the dictionary was read beside the filling), each
// key typed at the end and in the middle of
// the note until the editor has taken it, checked and painted it, each page scrolled
// down into text not yet checked (each as wall time and as the main thread's processor
// time), and the screen checked again after a word is ignored.
// Every seventh line holds a misspelt word; LINES_WRONG=1 puts one on every line, and
// SPELL_OFF=1 measures the same without checking, to compare.
#include "notes/ui/spelling.h"
#include "bench/notes/benchnote.h"
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "notes/ui/spellhighlighter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
void fill(QTextDocument *doc, qint64 bytes, bool everyLine)
{
    QTextCursor c(doc);
    doc->setUndoRedoEnabled(false);
    const QString words = QStringLiteral(
        "A line of plain text to fill the note with many words, and then some more of them");
    qint64 written = 0;
    for (int i = 0; written < bytes; ++i) {
        const QString line = words
            + (everyLine || i % 7 == 0 ? QStringLiteral(" wrnog.\n") : QStringLiteral(" here.\n"));
        c.insertText(line);
        written += line.size();
    }
    doc->setUndoRedoEnabled(true);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void settle(QTextEdit *editor)
{
    QCoreApplication::processEvents();
    editor->viewport()->repaint();
    QCoreApplication::processEvents();
}

// The main thread's processor time in milliseconds: on a machine busy with other work
// it is the steadier figure of what a key costs.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Keys {
    std::vector<double> wall;
    std::vector<double> cpu;
};

Keys typeKeys(QTextEdit *editor, int count)
{
    Keys keys;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer k;
        k.start();
        const double cpu = cpuMs();
        const bool space = i % 6 == 5;  // words of five letters, some misspelt
        const QString text = space ? QStringLiteral(" ") : QString(QChar(u'a' + i % 3));
        QKeyEvent press(QEvent::KeyPress, space ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, space ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier,
                          text);
        QCoreApplication::sendEvent(editor, &release);
        settle(editor);
        keys.wall.push_back(double(k.nsecsElapsed()) / 1e6);
        keys.cpu.push_back(cpuMs() - cpu);
    }
    return keys;
}

int waves(const QTextEdit &editor)
{
    int n = 0;
    for (const QTextEdit::ExtraSelection &m : editor.extraSelections())
        n += m.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    return n;
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "en_US.UTF-8");  // the desktop's language picks the dictionary
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
    TFrameForm frame;
    TEditForm *note = showBenchNote(frame);
    auto *spelling = frame.findChild<Spelling *>();
    if (!spelling->isOn()) {
        std::fprintf(stderr, "no en_US dictionary: install hunspell-en-us\n");
        return 2;
    }
    QTextEdit *editor = note->Editor;
    // Filled without the checker, then given to it as a file's text is.
    delete editor->findChild<SpellHighlighter *>();
    fill(editor->document(), megabytes << 20, qEnvironmentVariableIntValue("LINES_WRONG") == 1);
    settle(editor);

    QElapsedTimer t;
    t.start();
    if (qEnvironmentVariableIntValue("SPELL_OFF") != 1)  // the same without checking
        new SpellHighlighter(editor, spelling->checker());
    settle(editor);
    const qint64 firstMs = t.elapsed();
    const int firstWaves = waves(*editor);

    editor->moveCursor(QTextCursor::End);
    settle(editor);
    const Keys atEnd = typeKeys(editor, 200);

    QTextCursor middle(editor->document());
    middle.setPosition(editor->document()->characterCount() / 2);
    middle.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(middle);
    editor->ensureCursorVisible();
    settle(editor);
    const Keys inMiddle = typeKeys(editor, 200);

    Keys pages;
    QScrollBar *bar = editor->verticalScrollBar();
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer p;
        p.start();
        const double cpu = cpuMs();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        settle(editor);
        pages.wall.push_back(double(p.nsecsElapsed()) / 1e6);
        pages.cpu.push_back(cpuMs() - cpu);
    }

    t.restart();
    spelling->checker().ignore(QStringLiteral("wrnog"));
    Q_EMIT spelling->changed();
    settle(editor);
    const qint64 ignoreMs = t.elapsed();

    std::printf("chars %d\nfirst_check_ms %lld (%d words waved)\n",
                editor->document()->characterCount(), firstMs, firstWaves);
    const std::pair<const char *, const Keys *> rows[] = {{"key_at_end", &atEnd},
                                                          {"key_in_middle", &inMiddle},
                                                          {"page_down", &pages}};
    for (const auto &[name, keys] : rows)
        std::printf("%s_ms median %.2f max %.2f, cpu median %.2f max %.2f\n", name,
                    median(keys->wall), worst(keys->wall), median(keys->cpu), worst(keys->cpu));
    std::printf("ignore_recheck_ms %lld\n", ignoreMs);
    for (TEditForm *n : frame.notes())
        n->Editor->document()->setModified(false);
    return 0;
}
