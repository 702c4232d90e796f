#include "notes/core/rtftokenizer.h"

#include "platform/core/intconv.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Byte classes looked up in one step: the scanning loops run once per byte of the file.
enum : unsigned char { kLetter = 1, kTextEnd = 2 };

constexpr auto kClasses = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[size_t(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c)
        t[size_t(c)] = kLetter;
    for (unsigned char c : {'{', '}', '\\', '\r', '\n'})
        t[c] = kTextEnd;
    return t;
}();

bool isLetter(char c)
{
    return kClasses[static_cast<unsigned char>(c)] == kLetter;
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

// The first byte from i on that ends a run of text, or n. Sixteen bytes a step where
// the processor allows: pictures' hex digits and long paragraphs are most of a file.
qsizetype textEnd(const char *bytes, qsizetype i, qsizetype n)
{
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'),
                  slash = _mm_set1_epi8('\\'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        const __m128i ends =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, slash),
                                      _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        if (const int mask = _mm_movemask_epi8(ends))
            return i + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (i < n && kClasses[static_cast<unsigned char>(bytes[i])] != kTextEnd)
        ++i;
    return i;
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
        case '{': ++pos_; return token(RtfToken::GroupOpen);
        case '}': ++pos_; return token(RtfToken::GroupClose);
        case '\\': return readControl();
        case '\r':
        case '\n':
            ++pos_;  // line ends carry no meaning in RTF
            continue;
        default: break;
        }
        const char *bytes = data_.data();
        const qsizetype start = pos_;
        const qsizetype i = textEnd(bytes, start + 1, n);
        pos_ = i;
        RtfToken tok = token(RtfToken::Text);
        tok.word = QByteArrayView(bytes + start, i - start);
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
    // Letters, an optional signed number and the delimiting space, read through
    // locals so that the position is stored once per word, not once per byte.
    const char *bytes = data_.data();
    qsizetype i = pos_;
    const qsizetype start = i;
    while (i < n && isLetter(bytes[i]))
        ++i;
    RtfToken tok = token(RtfToken::Word);
    tok.word = QByteArrayView(bytes + start, i - start);
    bool negative = false;
    if (i + 1 < n && bytes[i] == '-' && isDigit(bytes[i + 1])) {
        negative = true;
        ++i;
    }
    if (i < n && isDigit(bytes[i])) {
        qint64 value = 0;
        while (i < n && isDigit(bytes[i])) {
            value = std::min(kParamLimit, value * 10 + (bytes[i] - '0'));
            ++i;
        }
        tok.hasParam = true;
        tok.param = static_cast<int>(negative ? -value : value);
    }
    if (i < n && bytes[i] == ' ')
        ++i;  // the delimiting space belongs to the control word
    pos_ = i;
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
