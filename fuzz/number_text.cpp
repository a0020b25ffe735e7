// The number text conversion and the rounding conversions on arbitrary text and the
// conventions of several locales.
#include "failure.h"
#include "fuzz_support.h"
#include "numeric.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace corvane;

constexpr std::array<NumberFormat, 5> kFormats{
    {{'.', ','}, {',', '.'}, {',', ' '}, {'.', '\''}, {',', '\xA0'}}};

// One call of the code under test, timed; nullopt when it fails.
template <typename F>
auto Attempt(F&& f) -> std::optional<decltype(f())>
{
    try {
        return fuzz::Timed(f);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The nearest integer, ties to the even one, when it lies in [low, high].
std::optional<double> ReferenceRound(double x, double low, double high)
{
    const double r = std::nearbyint(x);
    if (std::isnan(r) || r < low || r > high) return std::nullopt;
    return r;
}

// A plain number that every locale must accept: [blanks][+-]digits[point
// digits][E[+-]digits][blanks]. Returns the same text with "." as the point, for the C library to
// read.
std::optional<std::string> PlainNumber(const std::string& text, char point)
{
    std::size_t p = 0;
    std::string c;
    auto digits = [&] {
        std::size_t n = 0;
        for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p, ++n) c += text[p];
        return n;
    };
    while (p < text.size() && text[p] == ' ') ++p;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) c += text[p++];
    if (digits() == 0) return std::nullopt;
    if (p < text.size() && text[p] == point) {
        ++p;
        c += '.';
        if (digits() == 0) return std::nullopt;
    }
    if (p < text.size() && (text[p] == 'E' || text[p] == 'e')) {
        c += text[p++];
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) c += text[p++];
        if (digits() == 0) return std::nullopt;
    }
    while (p < text.size() && text[p] == ' ') ++p;
    if (p != text.size()) return std::nullopt;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = in.PickValueInArray(kFormats);
    const std::string text = in.ConsumeRemainingBytesAsString();

    const auto value = Attempt([&] { return NumberTextToDouble(text, format); });
    if (value) CORVANE_FUZZ_CHECK(std::isfinite(*value));

    if (const auto plain = PlainNumber(text, format.decimalPoint)) {
        errno = 0;
        const double expected = std::strtod(plain->c_str(), nullptr);
        // Out of range either way (an infinity, or an underflow) the text may fail.
        if (errno != ERANGE) CORVANE_FUZZ_CHECK(value && *value == expected);
    }

    const auto small = Attempt([&] { return NumberTextToInt16(text, format); });
    const auto expectedSmall = value ? ReferenceRound(*value, -32768, 32767) : std::nullopt;
    CORVANE_FUZZ_CHECK(small.has_value() == expectedSmall.has_value());
    if (small) CORVANE_FUZZ_CHECK(*small == *expectedSmall);

    if (value) {
        const auto big = Attempt([&] { return RoundToInt32(*value); });
        const auto expectedBig = ReferenceRound(*value, -2147483648.0, 2147483647.0);
        CORVANE_FUZZ_CHECK(big.has_value() == expectedBig.has_value());
        if (big) CORVANE_FUZZ_CHECK(*big == *expectedBig);
    }
    return 0;
}
