#include "base_engine.h"

#include "base_engine_detail.h"
#include "numeric.h"

#include "failure.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace corvane {

namespace {

constexpr std::int16_t kMinBase = 2;
constexpr std::int16_t kMaxBase = 36;
constexpr std::size_t kMaxCount = 32767; // counts and positions are 16-bit

void CheckBase(std::int16_t base)
{
    if (base < kMinBase || base > kMaxBase) {
        throw Failure("base outside 2 to 36");
    }
}

// Powers of one base exactly as the C runtime's pow gives them, kept per thread as they are first
// asked for, so that a long numeral costs one pow per new exponent and sums stay
// bit-identical to a pow per digit.
struct Powers {
    std::vector<double> up;   // exponents 0, 1, 2, ...
    std::vector<double> down; // exponents 0, -1, -2, ...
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

[[gnu::noinline]] void ExtendPowers(std::vector<double>& list, std::int16_t base, std::size_t index,
                                    int sign)
{
    while (list.size() <= index) {
        const int exponent = sign * static_cast<int>(list.size());
        list.push_back(RuntimePow(static_cast<double>(base), exponent));
    }
}

inline double PowerAt(std::vector<double>& list, std::int16_t base, std::size_t index, int sign)
{
    if (index >= list.size()) {
        ExtendPowers(list, base, index, sign);
    }
    return list[index];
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

// Digits of a whole number below 2^64, most significant first. The base is a constant
// of each instance, so the divisions become multiplications.
template <unsigned Base>
std::string WholeDigitsIn(std::uint64_t n)
{
    std::array<char, 64> buffer{};
    std::size_t start = buffer.size();
    do {
        buffer[--start] = DigitChar(static_cast<unsigned>(n % Base));
        n /= Base;
    } while (n != 0);
    return std::string(buffer.data() + start, buffer.size() - start);
}

template <std::size_t... Offsets>
constexpr auto WholeDigitsTable(std::index_sequence<Offsets...>)
{
    return std::array<std::string (*)(std::uint64_t), sizeof...(Offsets)>{
        &WholeDigitsIn<kMinBase + Offsets>...};
}

std::string WholeDigits(std::uint64_t n, unsigned base)
{
    static constexpr auto byBase =
        WholeDigitsTable(std::make_index_sequence<kMaxBase - kMinBase + 1>());
    return byBase[base - kMinBase](n);
}

// Exact digits of a whole double of 2^64 and above: its mantissa shifted by its exponent
// into 32-bit limbs (least significant first), then divided down.
std::string WholeDigits(double whole, unsigned base)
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
    return std::string(reversed.rbegin(), reversed.rend());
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

double ConvertToBase10(std::string& InputNumber, std::int16_t FromBase, const UpperCaseTable& upper)
{
    CheckBase(FromBase);
    UpperCaseInPlace(InputNumber, upper);
    const std::string& text = InputNumber;

    // Split position P, 1-based: the first ".", or one past the end.
    const std::size_t dot = text.find('.');
    const bool hasFraction = dot != std::string::npos;
    const std::size_t split = (hasFraction ? dot : text.size()) + 1;
    if (split > kMaxCount) {
        throw Failure("numeral too long for its split position");
    }
    const std::size_t integerCount = split - 1;
    if (integerCount == 0) {
        throw Failure("no integer digits");
    }
    const std::size_t fractionCount = hasFraction ? text.size() - split : 0;
    if (hasFraction && fractionCount == 0) {
        throw Failure("no fraction digits after the point");
    }
    if (fractionCount > kMaxCount) {
        throw Failure("too many fraction digits");
    }

    Powers& powers = PowersOf(FromBase);
    double sum = 0.0;
    for (std::size_t i = 0; i < integerCount; ++i) { // least significant first
        const int digit = DigitOf(text[integerCount - 1 - i], FromBase);
        if (digit < 0) {
            return 0.0;
        }
        sum = AddTerm(sum, PowerAt(powers.up, FromBase, i, 1), digit);
    }
    for (std::size_t j = 1; j <= fractionCount; ++j) { // the digit after the point first
        const int digit = DigitOf(text[dot + j], FromBase);
        if (digit < 0) {
            return 0.0;
        }
        sum = AddTerm(sum, PowerAt(powers.down, FromBase, j, -1), digit);
    }
    return sum;
}

std::string ConvertFromBase10(double InputNumber, std::int16_t ToBase, std::int16_t numDecimals)
{
    CheckBase(ToBase);
    if (numDecimals < 1) {
        throw Failure("fraction digit count below 1");
    }
    const double x = InputNumber;
    if (!(x >= 0.0) || std::isinf(x)) {
        return {};
    }
    const auto base = static_cast<unsigned>(ToBase);
    constexpr double kTwoTo64 = 18446744073709551616.0;
    if (x >= kTwoTo64) { // a whole number: no fraction
        return WholeDigits(x, base);
    }
    // For 0 <= x < 2^64 the integer conversion is the floor and the truncation at once,
    // and x minus it is exact: the fraction |truncation(x) - x|.
    const auto whole = static_cast<std::uint64_t>(x);
    std::string text = WholeDigits(whole, base);
    const double fraction = x - static_cast<double>(whole);
    if (fraction == 0.0) {
        return text;
    }
    const auto count = static_cast<std::size_t>(numDecimals);
    std::array<char, 64> shortDigits;
    std::string longDigits;
    char* digits = shortDigits.data();
    if (count > shortDigits.size()) {
        longDigits.resize(count);
        digits = longDigits.data();
    }
    detail::FractionDigits(fraction, static_cast<double>(ToBase), digits, count);
    std::size_t kept = count; // trailing zeros go; the "." stays even when all do
    while (kept > 0 && digits[kept - 1] == '0') {
        --kept;
    }
    text.reserve(text.size() + 1 + kept);
    text.push_back('.');
    text.append(digits, kept);
    return text;
}

} // namespace corvane
