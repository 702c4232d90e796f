#include "notes/core/rtftokenizer.h"

#include "platform/intconv.h"

namespace {
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    return hexDigit(char16_t(static_cast<unsigned char>(c)));
}

RtfToken token(RtfToken::Kind kind)
{
    RtfToken t;
    t.kind = kind;
    return t;
}

// Parameters beyond this are nonsense; clamping keeps the arithmetic defined.
constexpr qint64 kParamLimit = 1'000'000'000;
}  // namespace

RtfToken RtfTokenizer::next()
{
    const qsizetype n = data_.size();
    while (pos_ < n) {
        const char c = data_[pos_];
        switch (c) {
        case '{':
            ++pos_;
            return token(RtfToken::GroupOpen);
        case '}':
            ++pos_;
            return token(RtfToken::GroupClose);
        case '\\':
            return readControl();
        case '\r':
        case '\n':
            ++pos_;  // line ends carry no meaning in RTF
            continue;
        default:
            break;
        }
        const qsizetype start = pos_;
        while (pos_ < n) {
            const char t = data_[pos_];
            if (t == '{' || t == '}' || t == '\\' || t == '\r' || t == '\n')
                break;
            ++pos_;
        }
        RtfToken tok = token(RtfToken::Text);
        tok.word = data_.sliced(start, pos_ - start);
        return tok;
    }
    return token(RtfToken::End);
}

RtfToken RtfTokenizer::readControl()
{
    const qsizetype n = data_.size();
    ++pos_;  // the backslash
    if (pos_ >= n)
        return token(RtfToken::End);
    const char c = data_[pos_];
    if (!isLetter(c)) {
        ++pos_;
        if (c == '\r' || c == '\n') {  // a backslash before a line end is a paragraph mark
            RtfToken tok = token(RtfToken::Word);
            tok.word = "par";
            return tok;
        }
        if (c == '\'') {
            const int hi = pos_ < n ? hexValue(data_[pos_]) : -1;
            const int lo = pos_ + 1 < n ? hexValue(data_[pos_ + 1]) : -1;
            if (hi < 0 || lo < 0)
                return token(RtfToken::Text);  // a broken escape is dropped
            pos_ += 2;
            RtfToken tok = token(RtfToken::Hex);
            tok.byte = static_cast<unsigned char>(hi * 16 + lo);
            return tok;
        }
        RtfToken tok = token(RtfToken::Symbol);
        tok.symbol = c;
        return tok;
    }
    const qsizetype start = pos_;
    while (pos_ < n && isLetter(data_[pos_]))
        ++pos_;
    RtfToken tok = token(RtfToken::Word);
    tok.word = data_.sliced(start, pos_ - start);
    bool negative = false;
    if (pos_ + 1 < n && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < n && isDigit(data_[pos_])) {
        qint64 value = 0;
        while (pos_ < n && isDigit(data_[pos_])) {
            value = std::min(kParamLimit, value * 10 + (data_[pos_] - '0'));
            ++pos_;
        }
        tok.hasParam = true;
        tok.param = static_cast<int>(negative ? -value : value);
    }
    if (pos_ < n && data_[pos_] == ' ')
        ++pos_;  // the delimiting space belongs to the control word
    return tok;
}

QByteArrayView RtfTokenizer::takeBytes(qint64 count)
{
    if (count <= 0)
        return {};
    const qsizetype start = pos_;
    pos_ = static_cast<qsizetype>(std::min<qint64>(data_.size(), pos_ + count));
    return data_.sliced(start, pos_ - start);
}
