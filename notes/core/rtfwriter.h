#pragma once
// Writes a text document as Rich Text Format: the text with its character formats
// (font, size, colours, bold, italic, underline and strike kinds, raised, lowered and
// hidden text), paragraph formats (alignment, indents, spacing, tab stops), lists,
// tables, hyperlinks, footnotes and pictures. Characters outside ASCII are written
// as \uN with a Windows-1252 fallback written as an escape, "\'3f" where it has none.
#include <QByteArray>
#include <chrono>
#include <memory>

class QTextDocument;

QByteArray writeRtf(const QTextDocument &doc);

// The same RTF a part at a time (a top-level paragraph or table each), for a long note
// written between other work of its thread. The document must not change from the first
// step to the result; a changed one is written again from the start.
class RtfSteps {
public:
    explicit RtfSteps(const QTextDocument &doc);
    ~RtfSteps();
    // Writes parts until about budget is spent; true once the whole document is written.
    bool step(std::chrono::milliseconds budget);
    // The whole RTF, once step() said so.
    QByteArray result();

private:
    struct State;
    std::unique_ptr<State> state_;
};
