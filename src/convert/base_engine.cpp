#include "base_engine.h"

#include "base_engine_detail.h"
#include "base_engine_powers.h"
#include "numeric.h"

#include "failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void FailBase()
{
    throw Failure("base outside " + std::to_string(kMinBase) + " to " + std::to_string(kMaxBase));
}

inline void CheckBase(std::int16_t base)
{
    if (base < kMinBase || base > kMaxBase) {
        FailBase();
    }
}

// The powers of one base, each the double nearest to it, kept per thread as they are first
// asked for: a long numeral costs one step of the series per new exponent, and a later one
// nothing.
struct PowerList {
    std::vector<double> values;                   // exponents 0, 1, 2, ... or 0, -1, -2, ...
    std::optional<detail::PowerSeries> following; // the powers after them
};

struct Powers {
    PowerList up;
    PowerList down;
};

Powers& PowersOf(std::int16_t base)
{
#if defined(__MINGW32__)
    // MinGW-w64 runs the destructors of thread_local objects after the thread's storage is
    // gone, so a thread that ends would crash in them: there each thread's table lives on
    // the heap, without a destructor, for the rest of the process.
    thread_local auto* byBase = new std::array<Powers, kMaxBase + 1>;
    return (*byBase)[static_cast<std::size_t>(base)];
#else
    thread_local std::array<Powers, kMaxBase + 1> byBase;
    return byBase[static_cast<std::size_t>(base)];
#endif
}

[[gnu::noinline]] void ExtendPowers(PowerList& list, std::int16_t base, std::size_t count,
                                    detail::PowerSeries::Direction direction)
{
    if (!list.following) {
        list.following.emplace(base, direction);
    }
    // Rising powers stop at the first infinity: the sum fails there, and reads none beyond it.
    const auto pastInfinity = [&] {
        return !list.values.empty() && std::isinf(list.values.back());
    };
    while (list.values.size() < count && !pastInfinity()) {
        list.values.push_back(list.following->Current());
        list.following->Advance();
    }
}

// The first count powers of the list, worked out where they are not yet (up to the first
// infinity).
inline const double* FirstPowers(PowerList& list, std::int16_t base, std::size_t count,
                                 detail::PowerSeries::Direction direction)
{
    if (count > list.values.size()) {
        ExtendPowers(list, base, count, direction);
    }
    return list.values.data();
}

// LetterVal of every character code: 0 to 35 for 0 to 9 and A to Z, else kNoDigit.
constexpr std::array<std::int8_t, 256> kLetterVal = [] {
    std::array<std::int8_t, 256> table{};
    for (int code = 0; code < 256; ++code) {
        int value = kNoDigit;
        if (code >= '0' && code <= '9') value = code - '0';
        if (code >= 'A' && code <= 'Z') value = code - 'A' + 10;
        table[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(value);
    }
    return table;
}();

// The LetterVal of an upper-cased digit character, or -1 when it is not below the base.
inline int DigitOf(char ch, std::int16_t base)
{
    const int digit = kLetterVal[static_cast<unsigned char>(ch)];
    return digit < base ? digit : -1;
}

constexpr std::uint64_t kTwoTo53 = std::uint64_t{1} << 53;

// For each base, how many of its powers 1, b, b^2, ... are at most 2^53: each of them is
// that whole number exactly.
constexpr auto kExactPowerCounts = [] {
    std::array<std::uint8_t, kMaxBase + 1> counts{};
    for (unsigned base = kMinBase; base <= kMaxBase; ++base) {
        for (std::uint64_t power = 1; power <= kTwoTo53; power *= base) {
            ++counts[base];
        }
    }
    return counts;
}();

[[noreturn, gnu::noinline]] void Fail(const char* what) { throw Failure(what); }

// The sum with one more term.
inline double AddTerm(double sum, double power, int digit)
{
    if (std::isinf(power)) {
        Fail("power of the base exceeds the double range");
    }
    sum += power * digit;
    if (std::isinf(sum)) {
        Fail("sum exceeds the double range");
    }
    return sum;
}

constexpr std::string_view kDigitChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

char DigitChar(unsigned digit) { return kDigitChars[digit]; }

// The two digits of each value from 0 to Base^2 - 1.
template <unsigned Base>
constexpr auto DigitPairs()
{
    std::array<char, 2 * Base * Base> pairs{};
    for (unsigned value = 0; value < Base * Base; ++value) {
        pairs[2 * value] = kDigitChars[value / Base];
        pairs[2 * value + 1] = kDigitChars[value % Base];
    }
    return pairs;
}

// The eight hexadecimal digits of a 32-bit number, one a byte, as they are written: the most
// significant first in memory. Each step moves every other group of bits up to the next
// half of its lane, the nibbles then to bytes; the byte swap puts the most significant first.
std::uint64_t HexDigitsOf(std::uint32_t half)
{
    std::uint64_t spread = half;
    spread = (spread | (spread << 16)) & 0x0000FFFF0000FFFFu;
    spread = (spread | (spread << 8)) & 0x00FF00FF00FF00FFu;
    spread = (spread | (spread << 4)) & 0x0F0F0F0F0F0F0F0Fu;
    // "0" to "9" for 0 to 9, and "A" to "F", 7 codes further, for 10 to 15 (10 + 6 carries).
    const std::uint64_t letters = ((spread + 0x0606060606060606u) >> 4) & 0x0101010101010101u;
    const std::uint64_t characters = spread + 0x3030303030303030u + letters * 7;
    if constexpr (std::endian::native == std::endian::little) {
        return __builtin_bswap64(characters);
    } else {
        return characters;
    }
}

// Appends the digits of a whole number below 2^64, most significant first, two at a time.
// The base is a constant of each instance, so the divisions become multiplications; base 16
// takes all sixteen digits at once.
template <unsigned Base>
void AppendWholeDigitsIn(std::uint64_t n, std::string& out)
{
    if constexpr (Base == 16) {
        // Sixteen bytes go in, from the first digit that counts, and the ones past the last
        // digit come off again: a copy of a fixed length is a few moves.
        std::array<char, 32> digits{};
        const std::uint64_t high = HexDigitsOf(static_cast<std::uint32_t>(n >> 32));
        const std::uint64_t low = HexDigitsOf(static_cast<std::uint32_t>(n));
        std::memcpy(digits.data(), &high, sizeof high);
        std::memcpy(digits.data() + sizeof high, &low, sizeof low);
        constexpr std::size_t kAll = 16;
        const std::size_t count = std::max<std::size_t>(1, (std::bit_width(n) + 3) / 4);
        out.append(digits.data() + kAll - count, kAll);
        out.resize(out.size() - (kAll - count));
        return;
    }
    static constexpr auto kPairs = DigitPairs<Base>();
    constexpr std::uint64_t kSquare = Base * Base;
    std::array<char, 64> buffer;
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    while (n >= kSquare) {
        const auto pair = static_cast<std::size_t>(n % kSquare);
        n /= kSquare;
        first -= 2;
        std::memcpy(first, &kPairs[2 * pair], 2);
    }
    if (n >= Base) {
        first -= 2;
        std::memcpy(first, &kPairs[2 * n], 2);
    } else {
        *--first = kDigitChars[n];
    }
    out.append(first, static_cast<std::size_t>(end - first));
}

template <std::size_t... Offsets>
constexpr auto WholeDigitsTable(std::index_sequence<Offsets...>)
{
    return std::array<void (*)(std::uint64_t, std::string&), sizeof...(Offsets)>{
        &AppendWholeDigitsIn<kMinBase + Offsets>...};
}

void AppendWholeDigits(std::uint64_t n, unsigned base, std::string& out)
{
    static constexpr auto byBase =
        WholeDigitsTable(std::make_index_sequence<kMaxBase - kMinBase + 1>());
    byBase[base - kMinBase](n, out);
}

// Appends the exact digits of a whole double of 2^64 and above: its mantissa shifted by its
// exponent into 32-bit limbs (least significant first), then divided down.
[[gnu::noinline]] void AppendWholeDigits(double whole, unsigned base, std::string& out)
{
    int exponent = 0;
    const double fraction = std::frexp(whole, &exponent); // whole = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53; // at least 12 here
    std::vector<std::uint32_t> limbs(static_cast<std::size_t>(shift / 32) + 3, 0);
    const unsigned bit = static_cast<unsigned>(shift % 32);
    const std::size_t limb = static_cast<std::size_t>(shift / 32);
    const std::uint64_t low = mantissa << bit;
    limbs[limb] = static_cast<std::uint32_t>(low);
    limbs[limb + 1] = static_cast<std::uint32_t>(low >> 32);
    limbs[limb + 2] = bit == 0 ? 0 : static_cast<std::uint32_t>(mantissa >> (64 - bit));
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
    // Divide by the largest power of the base that fits a limb; each remainder gives
    // that many digits, and only the last (most significant) chunk drops its leading zeros.
    std::uint64_t chunk = base;
    unsigned chunkDigits = 1;
    while (chunk * base <= 0xFFFFFFFFu) {
        chunk *= base;
        ++chunkDigits;
    }
    std::string reversed;
    while (!limbs.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t k = limbs.size(); k-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs[k];
            limbs[k] = static_cast<std::uint32_t>(current / chunk);
            remainder = current % chunk;
        }
        while (!limbs.empty() && limbs.back() == 0) {
            limbs.pop_back();
        }
        for (unsigned k = 0; k < chunkDigits && (remainder != 0 || !limbs.empty()); ++k) {
            reversed.push_back(DigitChar(static_cast<unsigned>(remainder % base)));
            remainder /= base;
        }
    }
    out.append(reversed.rbegin(), reversed.rend());
}

// Fraction digits by repeated multiplication: D = D * b, the digit is the truncation of D,
// D keeps D - truncation(D). Each D stays in 0 <= D < b, and D - truncation(D) is never
// negative, so the absolute value of the steps changes nothing.
template <typename Truncate>
[[gnu::always_inline]] inline void FractionDigitsWith(Truncate truncate, double fraction,
                                                      double base, char* out, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        fraction *= base;
        const double whole = truncate(fraction);
        fraction -= whole;
        out[k] = DigitChar(static_cast<unsigned>(whole));
    }
}

} // namespace

namespace detail {

void FractionDigitsPortable(double fraction, double base, char* out, std::size_t count)
{
    // The integer conversion is the exact truncation in 0 <= D < b.
    const auto truncate = [](double d) { return static_cast<double>(static_cast<int>(d)); };
    FractionDigitsWith(truncate, fraction, base, out, count);
}

#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
namespace {
// The same steps with the processor's own truncation instruction, a shorter chain.
[[gnu::target("sse4.1")]] void FractionDigitsSse41(double fraction, double base, char* out,
                                                   std::size_t count)
{
    const auto truncate = [](double d) { return __builtin_trunc(d); };
    FractionDigitsWith(truncate, fraction, base, out, count);
}
} // namespace

void FractionDigits(double fraction, double base, char* out, std::size_t count)
{
    static const bool sse41 = __builtin_cpu_supports("sse4.1");
    (sse41 ? FractionDigitsSse41 : FractionDigitsPortable)(fraction, base, out, count);
}
#else
void FractionDigits(double fraction, double base, char* out, std::size_t count)
{
    FractionDigitsPortable(fraction, base, out, count);
}
#endif

} // namespace detail

std::int16_t LetterVal(std::string_view Letter)
{
    if (Letter.empty()) {
        throw Failure("empty text where a digit is required");
    }
    return kLetterVal[static_cast<unsigned char>(Letter.front())];
}

namespace detail {

DigitTable DigitsOfUpperCase(const UpperCaseTable& upper, std::int16_t base)
{
    const UpperCaseTable effective = WithAsciiUpperCase(upper);
    DigitTable digits{};
    for (std::size_t code = 0; code < digits.size(); ++code) {
        const std::int8_t digit = kLetterVal[effective[code]];
        digits[code] = digit < base ? digit : std::int8_t{-1};
    }
    return digits;
}

const DigitTable& DefaultDigits(std::int16_t base)
{
    static const auto byBase = [] {
        std::array<DigitTable, kMaxBase + 1> tables{};
        for (std::int16_t b = kMinBase; b <= kMaxBase; ++b) {
            tables[static_cast<std::size_t>(b)] = DigitsOfUpperCase(DefaultUpperCase(), b);
        }
        return tables;
    }();
    return byBase[static_cast<std::size_t>(base)];
}

namespace {

// Eight characters as a little-endian processor loads them: the first in the lowest byte.
using EightCharacters = std::uint64_t;

constexpr EightCharacters kEightZeros = 0x3030303030303030u; // "00000000"

EightCharacters LoadEight(const char* at)
{
    EightCharacters eight = 0;
    std::memcpy(&eight, at, sizeof eight);
    return eight;
}

// Whether all eight are the characters 0 to 9: adding 6 carries into the high half of a byte
// only from ":" on.
bool AllDecimalDigits(EightCharacters eight)
{
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0u;
    return ((eight & kHighHalves) | (((eight + 0x0606060606060606u) & kHighHalves) >> 4))
           == 0x3333333333333333u;
}

// The number that eight decimal digits write, in three steps of pairs instead of eight of
// digits: each byte pair, then each pair of pairs, then the two halves.
std::uint64_t DecimalValue(EightCharacters eight)
{
    constexpr std::uint64_t kLowBytes = 0x000000FF000000FFu;
    eight -= kEightZeros;
    eight = eight * 10 + (eight >> 8);
    return (((eight & kLowBytes) * (100 + (std::uint64_t{1000000} << 32)))
            + (((eight >> 16) & kLowBytes) * (1 + (std::uint64_t{10000} << 32))))
           >> 32;
}

// Whether digits takes the characters 0 to 9 for the digits 0 to 9, as every table of base
// 10 made from an upper case that leaves them as they are does.
bool TakesDecimalDigits(const DigitTable& digits)
{
    constexpr std::uint64_t kZeroToSeven = 0x0706050403020100u;
    std::uint64_t zeroToSeven = 0;
    std::memcpy(&zeroToSeven, digits.data() + '0', sizeof zeroToSeven);
    return zeroToSeven == kZeroToSeven && digits['8'] == 8 && digits['9'] == 9;
}

// ExactWholeValue for 8 to 16 decimal digits, eight at a time; false where they are not
// all digits, and the digits one by one decide.
bool DecimalWholeValue(std::string_view text, std::uint64_t& value)
{
    const std::size_t headSize = text.size() - 8; // the digits before the last eight
    const EightCharacters last = LoadEight(text.data() + headSize);
    // The head moves up to the high bytes, and zeros go before it.
    EightCharacters head = kEightZeros;
    if (headSize == 8) {
        head = LoadEight(text.data());
    } else if (headSize > 0) {
        head = (LoadEight(text.data()) << (8 * (8 - headSize))) | (kEightZeros >> (8 * headSize));
    }
    if (!AllDecimalDigits(head) || !AllDecimalDigits(last)) {
        return false;
    }
    value = DecimalValue(head) * 100000000u + DecimalValue(last);
    return true;
}

} // namespace

bool ExactWholeValue(std::string_view text, std::int16_t base, const DigitTable& digits,
                     std::uint64_t& value)
{
    // With every power exact and the value at most 2^53, each term digit * b^i and each
    // partial sum lies in 0 to 2^53 and is a whole number: no step of the sum rounds.
    if (text.empty() || text.size() > kExactPowerCounts[static_cast<std::size_t>(base)]) {
        return false;
    }
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t decimal = 0;
        if (base == 10 && text.size() >= 8 && TakesDecimalDigits(digits)
            && DecimalWholeValue(text, decimal)) {
            if (decimal > kTwoTo53) {
                return false;
            }
            value = decimal;
            return true;
        }
    }
    const auto radix = static_cast<std::uint64_t>(base);
    const auto digitAt = [&](std::size_t k) {
        return static_cast<std::int64_t>(digits[static_cast<unsigned char>(text[k])]);
    };
    // Four digits at a time: the multiplications by the base overlap instead of waiting for
    // one another. With digits only, the sum stays below 36 * 2^53, far from overflow.
    const std::uint64_t radix2 = radix * radix;
    const std::uint64_t radix4 = radix2 * radix2;
    std::uint64_t sum = 0;
    std::int64_t outside = 0; // negative once some character is no digit of the base
    std::size_t k = 0;
    for (; k + 4 <= text.size(); k += 4) {
        const std::int64_t d0 = digitAt(k), d1 = digitAt(k + 1);
        const std::int64_t d2 = digitAt(k + 2), d3 = digitAt(k + 3);
        outside |= d0 | d1 | d2 | d3;
        const auto high = static_cast<std::uint64_t>(d0 * base + d1);
        const auto low = static_cast<std::uint64_t>(d2 * base + d3);
        sum = sum * radix4 + (high * radix2 + low);
    }
    for (; k < text.size(); ++k) {
        const std::int64_t digit = digitAt(k);
        outside |= digit;
        sum = sum * radix + static_cast<std::uint64_t>(digit);
    }
    if (outside < 0 || sum > kTwoTo53) {
        return false;
    }
    value = sum;
    return true;
}

namespace {

// Where a numeral's parts lie: the first ".", and the digits before and after it.
struct NumeralShape {
    std::size_t dot = std::string_view::npos;
    std::size_t integerCount = 0;
    std::size_t fractionCount = 0;
};

// The shape of text, or the failure that its shape is (before any digit is looked at).
const char* ReadShape(std::string_view text, NumeralShape& shape) noexcept
{
    // Split position P, 1-based: the first ".", or one past the end.
    shape.dot = text.find('.');
    const bool hasFraction = shape.dot != std::string_view::npos;
    const std::size_t split = (hasFraction ? shape.dot : text.size()) + 1;
    if (split > kMostIntegerDigits + 1) {
        return "numeral too long for its split position";
    }
    shape.integerCount = split - 1;
    if (shape.integerCount == 0) {
        return "no integer digits";
    }
    shape.fractionCount = hasFraction ? text.size() - split : 0;
    if (hasFraction && shape.fractionCount == 0) {
        return "no fraction digits after the point";
    }
    if (shape.fractionCount > kMostFractionDigits) {
        return "too many fraction digits";
    }
    return nullptr;
}

} // namespace

const char* ShapeFailureWithSearch(std::string_view text) noexcept
{
    NumeralShape shape;
    return ReadShape(text, shape);
}

double SumOfTerms(std::string_view upperText, std::int16_t base)
{
    CheckBase(base);
    NumeralShape shape;
    if (const char* failure = ReadShape(upperText, shape)) {
        throw Failure(failure);
    }
    const std::size_t dot = shape.dot;
    const std::size_t integerCount = shape.integerCount;
    const std::size_t fractionCount = shape.fractionCount;

    using Direction = PowerSeries::Direction;
    Powers& powers = PowersOf(base);
    const double* up = FirstPowers(powers.up, base, integerCount, Direction::Rising);
    double sum = 0.0;
    for (std::size_t i = 0; i < integerCount; ++i) { // least significant first
        const int digit = DigitOf(upperText[integerCount - 1 - i], base);
        if (digit < 0) {
            return 0.0;
        }
        sum = AddTerm(sum, up[i], digit);
    }
    if (fractionCount == 0) {
        return sum;
    }
    const double* down = FirstPowers(powers.down, base, fractionCount + 1, Direction::Falling);
    for (std::size_t j = 1; j <= fractionCount; ++j) { // the digit after the point first
        const int digit = DigitOf(upperText[dot + j], base);
        if (digit < 0) {
            return 0.0;
        }
        sum = AddTerm(sum, down[j], digit);
    }
    return sum;
}

} // namespace detail

namespace {

// The value of text in base: the whole number itself where ExactWholeValue answers, else
// what the double steps give, sum().
template <typename Sum>
double WholeValueOrSum(std::string_view text, std::int16_t base, const detail::DigitTable& digits,
                       Sum sum)
{
    if (std::uint64_t whole = 0; detail::ExactWholeValue(text, base, digits, whole)) {
        return static_cast<double>(whole);
    }
    return sum();
}

// The double steps on an upper-cased copy of text, kept out of the whole-number shortcut's way.
[[gnu::noinline]] double SumOfUpperCasedCopy(std::string_view text, std::int16_t base,
                                             const UpperCaseTable& upper, std::string& upperCopy)
{
    upperCopy.assign(text);
    UpperCaseInPlace(upperCopy, upper);
    return detail::SumOfTerms(upperCopy, base);
}

} // namespace

double ConvertToBase10(std::string& InputNumber, std::int16_t FromBase, const UpperCaseTable& upper)
{
    CheckBase(FromBase);
    UpperCaseInPlace(InputNumber, upper);
    // The text is upper-cased already, and upper-casing it again would make no other digits.
    return WholeValueOrSum(InputNumber, FromBase, detail::DefaultDigits(FromBase),
                           [&] { return detail::SumOfTerms(InputNumber, FromBase); });
}

namespace detail {

// Flattened: the shortcut's steps inline, so that a batch of whole numbers pays no call for them.
[[gnu::flatten]] double ConvertCopyToBase10(std::string_view text, std::int16_t FromBase,
                                            const UpperCaseTable& upper, const DigitTable& digits,
                                            std::string& upperCopy)
{
    CheckBase(FromBase);
    return WholeValueOrSum(text, FromBase, digits,
                           [&] { return SumOfUpperCasedCopy(text, FromBase, upper, upperCopy); });
}

} // namespace detail

namespace {

void AppendFraction(double fraction, unsigned base, std::size_t count, std::string& out);

void AppendFromBase10(double x, unsigned base, std::size_t count, std::string& out)
{
    if (!(x >= 0.0) || std::isinf(x)) {
        return;
    }
    constexpr double kTwoTo64 = 18446744073709551616.0;
    if (x >= kTwoTo64) { // a whole number: no fraction
        AppendWholeDigits(x, base, out);
        return;
    }
    // For 0 <= x < 2^64 the integer conversion is the floor and the truncation at once,
    // and x minus it is exact: the fraction |truncation(x) - x|.
    const auto whole = static_cast<std::uint64_t>(x);
    AppendWholeDigits(whole, base, out);
    const double fraction = x - static_cast<double>(whole);
    if (fraction != 0.0) {
        AppendFraction(fraction, base, count, out);
    }
}

// The point and the fraction digits of 0 < fraction < 1, out of the way of whole numbers.
[[gnu::noinline]] void AppendFraction(double fraction, unsigned base, std::size_t count,
                                      std::string& out)
{
    std::array<char, 64> shortDigits;
    std::string longDigits;
    char* digits = shortDigits.data();
    if (count > shortDigits.size()) {
        longDigits.resize(count);
        digits = longDigits.data();
    }
    detail::FractionDigits(fraction, static_cast<double>(base), digits, count);
    std::size_t kept = count; // trailing zeros go; the "." stays even when all do
    while (kept > 0 && digits[kept - 1] == '0') {
        --kept;
    }
    out.reserve(out.size() + 1 + kept);
    out.push_back('.');
    out.append(digits, kept);
}

} // namespace

// Flattened, as ConvertCopyToBase10 is.
[[gnu::flatten]] void AppendConvertFromBase10(double InputNumber, std::int16_t ToBase,
                                              std::int16_t numDecimals, std::string& out)
{
    CheckBase(ToBase);
    if (numDecimals < 1) {
        throw Failure("fraction digit count below 1");
    }
    const std::size_t start = out.size();
    try {
        AppendFromBase10(InputNumber, static_cast<unsigned>(ToBase),
                         static_cast<std::size_t>(numDecimals), out);
    } catch (...) { // memory ran out: no partial text
        out.resize(start);
        throw;
    }
}

std::string ConvertFromBase10(double InputNumber, std::int16_t ToBase, std::int16_t numDecimals)
{
    std::string text;
    AppendConvertFromBase10(InputNumber, ToBase, numDecimals, text);
    return text;
}

} // namespace corvane
