// jot-everyday-bench [MEGABYTES]: a note of that much formatted text (10 unless given) in
// a shown note window, then in milliseconds: finding a word that is not there (the whole
// note searched), listing the hits of a common word, replacing all of a rarer one; and
// typing into the note: each key's time until the editor has taken it and painted, while
// the status figure and the keeping of changed notes run, and the keeping itself, the
// one pause in typing it costs.
#include "bench/notes/benchnote.h"
#include "notes/core/textsearch.h"
#include "notes/ui/autokeep.h"
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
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
    const int replaced = replaceAll(doc, QStringLiteral("rare"), QStringLiteral("seldom"), {true, true});
    const qint64 replaceAllMs = t.elapsed();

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
    t.restart();
    keeper->keepNow();
    const qint64 keepMs = t.elapsed();
    t.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(note->Editor, &press);
    keeper->keepNow();
    const qint64 keepAgainMs = t.elapsed();

    std::printf("chars %d\nfind_missing_ms %lld (%s)\nfind_all_ms %lld (%lld hits)\n"
                "replace_all_ms %lld (%d replaced)\nkey_median_ms %.2f\nkey_max_ms %.2f\n"
                "keep_ms %lld\nkeep_after_one_key_ms %lld\n",
                doc.characterCount(), findMissingMs, missing ? "not found" : "found?",
                findAllMs, static_cast<long long>(listed), replaceAllMs, replaced,
                median(keys), *std::max_element(keys.begin(), keys.end()), keepMs, keepAgainMs);
    for (TEditForm *n : frame.notes())
        n->Editor->document()->setModified(false);
    return 0;
}
