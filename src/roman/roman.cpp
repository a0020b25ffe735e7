#include "roman.h"

#include <array>
#include <cstring>
#include <limits>

namespace corvane {

namespace {

constexpr std::int32_t kMaxTotal = std::numeric_limits<std::int32_t>::max();

// The value of a lone numeral letter (upper case), 0 for every other character.
constexpr std::int32_t LetterValue(unsigned char letter)
{
    switch (letter) {
    case 'M': return 1000;
    case 'D': return 500;
    case 'C': return 100;
    case 'L': return 50;
    case 'X': return 10;
    case 'V': return 5;
    case 'I': return 1;
    default: return 0;
    }
}

// The value of the subtractive pair first+next, 0 when they form none of the six.
constexpr std::int32_t PairValue(unsigned char first, unsigned char next)
{
    switch (first) {
    case 'C': return next == 'M' ? 900 : next == 'D' ? 400 : 0;
    case 'X': return next == 'C' ? 90 : next == 'L' ? 40 : 0;
    case 'I': return next == 'X' ? 9 : next == 'V' ? 4 : 0;
    default: return 0;
    }
}

// The hundreds, tens or units digit written with the letters one, five and ten
// ("I", "V", "X" for the units): 4 -> one+five, 9 -> one+ten.
void AppendDigit(std::string& text, int digit, char one, char five, char ten)
{
    if (digit == 9) {
        text += one;
        text += ten;
    } else if (digit >= 5) {
        text += five;
        text.append(static_cast<std::size_t>(digit - 5), one);
    } else if (digit == 4) {
        text += one;
        text += five;
    } else {
        text.append(static_cast<std::size_t>(digit), one);
    }
}

constexpr bool StartsPair(unsigned char letter)
{
    return letter == 'C' || letter == 'X' || letter == 'I';
}

// How many bytes from p on equal the byte at p, compared eight at a time.
std::size_t RunLength(std::string_view text, std::size_t p)
{
    const auto byte = static_cast<unsigned char>(text[p]);
    const std::uint64_t pattern = 0x0101010101010101ULL * byte;
    std::size_t q = p + 1;
    for (std::uint64_t word = 0; q + sizeof word <= text.size(); q += sizeof word) {
        std::memcpy(&word, text.data() + q, sizeof word);
        if (word != pattern) break;
    }
    while (q < text.size() && static_cast<unsigned char>(text[q]) == byte) ++q;
    return q - p;
}

// Upper case as UpperCaseInPlace forms it: by table, and ASCII letters always.
unsigned char Upper(char c, const UpperCaseTable& upper)
{
    const unsigned char u = upper[static_cast<unsigned char>(c)];
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

} // namespace

ArabicTally::ArabicTally(const UpperCaseTable& upper)
{
    // Each byte as its numeral letter, once per text rather than once per character.
    for (std::size_t c = 0; c < letterOf_.size(); ++c)
        letterOf_[c] = Upper(static_cast<char>(c), upper);
}

void ArabicTally::Add(std::string_view text)
{
    if (text.empty()) return;
    const auto letterAt = [&](std::size_t p) {
        return letterOf_[static_cast<unsigned char>(text[p])];
    };
    std::size_t p = 0;
    if (pending_ != 0) { // the last letter of the piece before, with this piece's first
        const std::int32_t pair = PairValue(pending_, letterAt(0));
        total_ += pair != 0 ? pair : LetterValue(pending_);
        p = pair != 0 ? 1 : 0;
        pending_ = 0;
    }
    // Every value is positive, so the total passes the limit exactly when the sum of all
    // of them does.
    const std::size_t length = text.size();
    while (p + 1 < length) {
        const unsigned char letter = letterAt(p);
        if (!StartsPair(letter)) {
            // No pair begins here, nor at any repeat of the same byte: take the whole run
            // (the thousands of a large numeral) at once.
            const std::size_t run = RunLength(text, p);
            total_ += static_cast<std::int64_t>(run) * LetterValue(letter);
            p += run;
            continue;
        }
        const std::int32_t pair = PairValue(letter, letterAt(p + 1));
        if (pair != 0) {
            total_ += pair;
            p += 2;
        } else {
            total_ += LetterValue(letter);
            p += 1;
        }
    }
    if (p < length) {
        const unsigned char last = letterAt(p);
        if (StartsPair(last))
            pending_ = last; // its pair, if any, begins the next piece
        else
            total_ += LetterValue(last);
    }
    // Beyond the limit the total only needs to stay beyond it, however much text follows.
    if (total_ > kMaxTotal) total_ = std::int64_t{kMaxTotal} + 1;
}

void ArabicTally::Clear()
{
    total_ = 0;
    pending_ = 0;
}

std::int32_t ArabicTally::Total() const
{
    const std::int64_t total = total_ + LetterValue(pending_);
    // A total beyond 32 bits is the trap's failure: no value at all.
    return total > kMaxTotal ? 0 : static_cast<std::int32_t>(total);
}

std::int32_t ToArabic(std::string_view text, const UpperCaseTable& upper)
{
    ArabicTally tally(upper);
    tally.Add(text);
    return tally.Total();
}

bool AppendToRoman(std::int32_t number, std::string& out)
{
    // A negative count of thousands cannot be written; 0 writes nothing.
    if (number <= 0) return false;
    const auto thousands = static_cast<std::size_t>(number / 1000);
    const int rest = number % 1000;
    // Each of the three digits takes at most four letters ("DCCC"). The reserve fails, if it
    // does, before anything is written: never a partly built numeral.
    out.reserve(out.size() + thousands + 12);
    out.append(thousands, 'M');
    AppendDigit(out, rest / 100, 'C', 'D', 'M');
    AppendDigit(out, rest / 10 % 10, 'X', 'L', 'C');
    AppendDigit(out, rest % 10, 'I', 'V', 'X');
    return true;
}

std::string ToRoman(std::int32_t number)
{
    std::string text;
    AppendToRoman(number, text);
    return text;
}

} // namespace corvane
