#pragma once
// Splits RTF bytes into groups, control words, control symbols, hex bytes and text,
// one token at a time and without recursion, so any nesting depth and any garbage
// is read in a single linear pass.
#include <QByteArrayView>

struct RtfToken {
    enum Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text };
    Kind kind = End;
    QByteArrayView word;  // control word letters, or the text of a Text token
    int param = 0;
    bool hasParam = false;
    char symbol = 0;         // the character after "\" of a control symbol
    unsigned char byte = 0;  // the value of a \'hh escape
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data) : data_(data) {}
    RtfToken next();
    // Takes the raw bytes that follow \binN.
    QByteArrayView takeBytes(qint64 count);
    bool atEnd() const { return pos_ >= data_.size(); }
    qsizetype position() const { return pos_; }

private:
    RtfToken readControl();
    QByteArrayView data_;
    qsizetype pos_ = 0;
};
