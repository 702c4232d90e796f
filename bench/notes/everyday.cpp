// jot-everyday-bench [MEGABYTES]: a note of that much formatted text (10 unless given) in
// a shown note window, then in milliseconds: finding a word that is not there (the whole
// note searched), listing the hits of a common word, replacing all of a rarer one, the
// screen drawn after it and the longest turn of the event loop in the second after, the
// same back again with the screen in the middle of the note (which stays there); and
// typing into the note: each key's time until the editor has taken it and painted, while
// the status figure and the keeping of changed notes run; the keeping: its first slice on
// the GUI thread, the keys typed while it runs (each begins it again, as typing does), and
// its whole time when nothing is typed.
#include "bench/notes/benchnote.h"
#include "notes/core/textsearch.h"
#include "notes/ui/autokeep.h"
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "notes/ui/screenplace.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>

namespace {
void fill(QTextDocument *doc, qint64 bytes)
{
    QTextCharFormat plain, bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor c(doc);
    doc->setUndoRedoEnabled(false);
    const QString words = QStringLiteral(
        "a line of text to fill the note with many words and then some more of them ");
    qint64 written = 0;
    for (int i = 0; written < bytes; ++i) {
        c.insertText(words, plain);
        c.insertText(QStringLiteral("bold words"), bold);
        c.insertText(i % 50 == 0 ? QStringLiteral(" rare\n") : QStringLiteral(" here\n"), plain);
        written += words.size() + 16;
    }
    doc->setUndoRedoEnabled(true);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());  // keeps nothing of the user's
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
    TFrameForm frame;
    TEditForm *note = showBenchNote(frame);
    fill(note->Editor->document(), megabytes << 20);
    note->Editor->viewport()->repaint();
    QCoreApplication::processEvents();
    QTextDocument &doc = *note->Editor->document();

    QElapsedTimer t;
    t.start();
    const bool missing = findText(doc, QStringLiteral("zebra"), QTextCursor(&doc), {}).isNull();
    const qint64 findMissingMs = t.elapsed();
    t.restart();
    const qsizetype listed = findAll(doc, QStringLiteral("bold"), {}).size();
    const qint64 findAllMs = t.elapsed();
    t.restart();
    // As the Find window does it: the screen keeps its place.
    const auto replaceAs = [&](const QString &text, const QString &replacement) {
        const ScreenPlace place(note->Editor);
        const int count = replaceAll(doc, text, replacement, {true, true});
        place.restore();
        return count;
    };
    const int replaced = replaceAs(QStringLiteral("rare"), QStringLiteral("seldom"));
    const qint64 replaceAllMs = t.elapsed();
    t.restart();
    note->Editor->viewport()->repaint();  // the screen shown again after it
    QCoreApplication::processEvents();
    const qint64 replaceShownMs = t.elapsed();
    // The second after it: the caret blinks and the layout goes on in slices; the longest
    // turn of the event loop is the most a key typed then waits.
    double replaceLongestTurn = 0;
    for (t.restart(); t.elapsed() < 1200;) {
        QElapsedTimer k;
        k.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        replaceLongestTurn = std::max(replaceLongestTurn, double(k.nsecsElapsed()) / 1e6);
    }

    // The same back again with the screen and the caret in the middle of the note: the
    // screen stays there, laid out down to it.
    doc.documentLayout()->documentSize();  // laid out whole, as a note read for a while is
    QCoreApplication::processEvents();
    QScrollBar *bar = note->Editor->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    note->Editor->setTextCursor(note->Editor->cursorForPosition(QPoint(5, 5)));
    note->Editor->viewport()->repaint();
    const int middleTop = note->Editor->cursorForPosition(QPoint(5, 5)).position();
    t.restart();
    replaceAs(QStringLiteral("seldom"), QStringLiteral("rare"));
    note->Editor->viewport()->repaint();
    QCoreApplication::processEvents();
    const qint64 middleShownMs = t.elapsed();
    // "seldom" is two letters longer than "rare": the place moved up by those replaced above.
    const int middleMoved = middleTop - note->Editor->cursorForPosition(QPoint(5, 5)).position();

    // Typing at the end of the note, a key at a time, as the event loop takes keys.
    note->Editor->moveCursor(QTextCursor::End);
    std::vector<double> keys;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer k;
        k.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(note->Editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(note->Editor, &release);
        note->Editor->viewport()->repaint();
        QCoreApplication::processEvents();
        keys.push_back(k.nsecsElapsed() / 1e6);
    }
    auto *keeper = frame.findChild<AutoKeep *>();
    const auto keyTime = [&](Qt::Key key, const QString &text) {
        QElapsedTimer k;
        k.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(note->Editor, &press);
        note->Editor->viewport()->repaint();
        QCoreApplication::processEvents();
        return k.nsecsElapsed() / 1e6;
    };
    t.restart();
    keeper->keepNow();
    const qint64 keepFirstMs = t.elapsed();
    // The event loop's turns while the keeping runs untouched: the longest is the most a
    // key typed then waits before it is taken.
    double longestTurn = 0;
    while (keeper->busy()) {
        QElapsedTimer k;
        k.start();
        QCoreApplication::processEvents();
        longestTurn = std::max(longestTurn, k.nsecsElapsed() / 1e6);
    }
    const qint64 keepWholeMs = t.elapsed();
    // Keys typed in the middle of a keeping: each changes the note, so the keeping stops
    // and begins again at the next pause.
    std::vector<double> during;
    for (int i = 0; i < 5; ++i) {
        keeper->keepNow();
        QCoreApplication::processEvents();
        during.push_back(keyTime(Qt::Key_C, QStringLiteral("c")));
    }
    keeper->wait();
    t.restart();
    keyTime(Qt::Key_B, QStringLiteral("b"));
    keeper->keepNow();
    const qint64 keepAgainMs = t.elapsed();
    keeper->wait();
    if (during.empty())
        during.push_back(0);
    std::printf("chars %d\nfind_missing_ms %lld (%s)\nfind_all_ms %lld (%lld hits)\n"
                "replace_all_ms %lld (%d replaced)\nreplace_then_shown_ms %lld\nreplace_longest_turn_ms %.2f\n"
                "replace_in_middle_shown_ms %lld (the screen's first position moved by %d)\nkey_median_ms %.2f\nkey_max_ms %.2f\n"
                "keep_first_slice_ms %lld\nkeep_longest_turn_ms %.2f\nkeep_whole_ms %lld\n"
                "keys_during_keep %zu median_ms %.2f max_ms %.2f\nkeep_after_one_key_first_slice_ms %lld\n",
                doc.characterCount(), findMissingMs, missing ? "not found" : "found?",
                findAllMs, static_cast<long long>(listed), replaceAllMs, replaced, replaceShownMs,
                replaceLongestTurn, middleShownMs, middleMoved,
                median(keys), *std::max_element(keys.begin(), keys.end()), keepFirstMs, longestTurn, keepWholeMs,
                during.size(), median(during), *std::max_element(during.begin(), during.end()),
                keepAgainMs);
    for (TEditForm *n : frame.notes())
        n->Editor->document()->setModified(false);
    return 0;
}
