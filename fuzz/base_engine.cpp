// ConvertToBase10 and ConvertFromBase10 against slow readings of their contracts: a sum
// of terms digit by digit, each power the nearest double to it (NearestPower, one call a
// power), the exact digits of the floor by long division, and the fraction digits by
// repeated multiplication. Results must agree to the bit and the character, failures
// included.
#include "base_engine.h"
#include "base_engine_detail.h"
#include "base_engine_powers.h"
#include "failure.h"
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace corvane;
using fuzz::Timed;

char DigitChar(unsigned value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

// NearestPower(base, exponent), each worked out once: the reference needs up to 32767 of them
// for one numeral. The powers fall with the exponent, and so do the nearest doubles: past the
// first one of 0, every one is 0.
double Power(int base, int exponent)
{
    static std::map<std::pair<int, int>, double> known;
    static std::map<int, int> firstZero; // the exponent, by base
    if (const auto zero = firstZero.find(base); zero != firstZero.end() && exponent <= zero->second)
        return 0.0;
    const auto [entry, added] = known.try_emplace({base, exponent}, 0.0);
    if (added) {
        entry->second = detail::NearestPower(static_cast<std::int16_t>(base), exponent);
        if (entry->second == 0.0) {
            const auto [zero, first] = firstZero.try_emplace(base, exponent);
            if (!first) zero->second = std::max(zero->second, exponent);
        }
    }
    return entry->second;
}

// nullopt where the routine must fail.
std::optional<double> ReferenceToBase10(std::string& text, int base)
{
    UpperCaseInPlace(text);
    if (base < 2 || base > 36) return std::nullopt;
    const std::size_t point = text.find('.');
    const std::size_t split = point == std::string::npos ? text.size() + 1 : point + 1; // 1-based
    if (split > 32767 || split < 2) return std::nullopt;
    const std::size_t fractionDigits = point == std::string::npos ? 0 : text.size() - split;
    if (point != std::string::npos && (fractionDigits < 1 || fractionDigits > 32767))
        return std::nullopt;

    // Only 0 to 9 and A to Z are digits; every other character rejects the numeral.
    auto digitValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
        return 99;
    };
    double sum = 0;
    auto add = [&](char c, int exponent) -> std::optional<bool> { // false: digit rejected
        const int v = digitValue(c);
        if (v >= base) return false;
        const double power = Power(base, exponent);
        if (std::isinf(power)) return std::nullopt;
        sum += power * v;
        if (std::isinf(sum)) return std::nullopt;
        return true;
    };
    for (std::size_t i = 0; i + 1 < split; ++i) {
        const auto accepted = add(text[split - 2 - i], static_cast<int>(i));
        if (!accepted) return std::nullopt;
        if (!*accepted) return 0.0;
    }
    for (std::size_t j = 1; j <= fractionDigits; ++j) {
        const auto accepted = add(text[split - 1 + j], -static_cast<int>(j));
        if (!accepted) return std::nullopt;
        if (!*accepted) return 0.0;
    }
    return sum;
}

// The exact digits of floor(x), for a finite x >= 0, by long division of its bits.
std::string ExactWholeDigits(double x, unsigned base)
{
    int exponent = 0;
    const double mantissa = std::frexp(std::floor(x), &exponent); // floor = mantissa * 2^exponent
    if (mantissa == 0) return "0";
    std::vector<std::uint32_t> limbs; // little-endian
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int shift = exponent - 53;
    if (shift <= 0) {
        const std::uint64_t whole = bits >> -shift;
        limbs = {static_cast<std::uint32_t>(whole), static_cast<std::uint32_t>(whole >> 32)};
    } else {
        limbs.assign(static_cast<std::size_t>(shift / 32) + 3, 0);
        const int bit = shift % 32;
        const unsigned __int128 wide = static_cast<unsigned __int128>(bits) << bit;
        for (int k = 0; k < 3; ++k)
            limbs[static_cast<std::size_t>(shift / 32 + k)] =
                static_cast<std::uint32_t>(wide >> (32 * k));
    }
    std::string digits;
    auto isZero = [&] {
        for (auto limb : limbs)
            if (limb != 0) return false;
        return true;
    };
    while (!isZero()) {
        std::uint64_t remainder = 0;
        for (std::size_t k = limbs.size(); k-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs[k];
            limbs[k] = static_cast<std::uint32_t>(current / base);
            remainder = current % base;
        }
        digits.insert(digits.begin(), DigitChar(static_cast<unsigned>(remainder)));
    }
    return digits;
}

std::optional<std::string> ReferenceFromBase10(double x, int base, int numDecimals)
{
    if (base < 2 || base > 36 || numDecimals < 1) return std::nullopt;
    if (!std::isfinite(x) || x < 0) return std::string{};
    std::string text = ExactWholeDigits(x, static_cast<unsigned>(base));
    const double fraction = std::fabs(std::trunc(x) - x);
    if (fraction == 0) return text;
    text += '.';
    double d = fraction;
    for (int k = 0; k < numDecimals; ++k) {
        d *= base;
        const double digit = std::trunc(d);
        d = std::fabs(d - digit);
        text += DigitChar(static_cast<unsigned>(digit));
    }
    while (text.back() == '0') text.pop_back();
    return text;
}

template <typename F>
auto Attempt(F&& f) -> std::optional<decltype(f())>
{
    try {
        return Timed(f);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

int AnyBase(FuzzedDataProvider& in)
{
    return in.ConsumeProbability<double>() < 0.02 ? in.ConsumeIntegralInRange<int>(-2, 40)
                                                  : in.ConsumeIntegralInRange<int>(2, 36);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int base = AnyBase(in);
    if (in.ConsumeBool()) {
        std::string text = in.ConsumeRemainingBytesAsString();
        std::string expectedText = text;
        const auto expected = ReferenceToBase10(expectedText, base);
        const auto got =
            Attempt([&] { return ConvertToBase10(text, static_cast<std::int16_t>(base)); });
        if (got.has_value() != expected.has_value()
            || (got
                && std::bit_cast<std::uint64_t>(*got) != std::bit_cast<std::uint64_t>(*expected)))
            std::fprintf(stderr, "base %d: ConvertToBase10 %s %a, expected %s %a\n", base,
                         got ? "gave" : "failed", got.value_or(0), expected ? "" : "failure",
                         expected.value_or(0));
        CORVANE_FUZZ_CHECK(got.has_value() == expected.has_value());
        if (got)
            CORVANE_FUZZ_CHECK(std::bit_cast<std::uint64_t>(*got)
                               == std::bit_cast<std::uint64_t>(*expected));
        if (base >= 2 && base <= 36) {
            CORVANE_FUZZ_CHECK(text == expectedText);
            // The whole-number shortcut, wherever it answers, answers what the steps give.
            const auto fromBase = static_cast<std::int16_t>(base);
            std::uint64_t whole = 0;
            if (detail::ExactWholeValue(
                    text, fromBase, detail::DigitsOfUpperCase(DefaultUpperCase(), fromBase), whole))
                CORVANE_FUZZ_CHECK(
                    std::bit_cast<std::uint64_t>(static_cast<double>(whole))
                    == std::bit_cast<std::uint64_t>(detail::SumOfTerms(text, fromBase)));
        }
        return 0;
    }
    // Values of every kind: any bit pattern, or a numeral's worth of digits and fraction.
    const double value = in.ConsumeBool()
                             ? std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>())
                             : in.ConsumeFloatingPoint<double>();
    const int digits = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(1, 40)
                                        : in.ConsumeIntegralInRange<int>(-1, 32767);
    const auto expected = ReferenceFromBase10(value, base, digits);
    const auto got = Attempt([&] {
        return ConvertFromBase10(value, static_cast<std::int16_t>(base),
                                 static_cast<std::int16_t>(digits));
    });
    if (!std::isfinite(value) || value < 0) {
        if (got)
            CORVANE_FUZZ_CHECK(got->empty()); // which comes first, a bad base or the sign, is open
        return 0;
    }
    CORVANE_FUZZ_CHECK(got.has_value() == expected.has_value());
    if (got) CORVANE_FUZZ_CHECK(*got == *expected);
    return 0;
}
