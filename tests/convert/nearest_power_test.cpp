// The powers of every base, each checked to be the double nearest to the exact power by
// comparing that power with the two midpoints around it in exact whole numbers, and beside
// them the C runtime's pow on the same powers, which is not always the nearest double; and
// the numerals whose value is one power.
#include "base_engine.h"
#include "base_engine_powers.h"
#include "case_name.h"
#include "fails_with.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

using detail::NearestPower;
using detail::PowerSeries;
using Direction = PowerSeries::Direction;

// ---- Exact whole numbers, least significant limb first, no leading zero limb

using Whole = std::vector<std::uint32_t>;

Whole WholeOf(std::uint64_t n)
{
    Whole w;
    for (; n != 0; n >>= 32) w.push_back(static_cast<std::uint32_t>(n));
    return w;
}

Whole Times(const Whole& a, const Whole& b)
{
    Whole product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    while (!product.empty() && product.back() == 0) product.pop_back();
    return product;
}

Whole TwoTo(int exponent)
{
    Whole w(static_cast<std::size_t>(exponent / 32) + 1, 0);
    w.back() = std::uint32_t{1} << (exponent % 32);
    return w;
}

int Compare(const Whole& a, const Whole& b)
{
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t k = a.size(); k-- > 0;) {
        if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
    }
    return 0;
}

// An exact power of a base: numerator / denominator, one of them 1.
struct Exact {
    Whole numerator{1};
    Whole denominator{1};
};

// The sign of power - odd * 2^scale.
int CompareWith(const Exact& power, std::uint64_t odd, int scale)
{
    const Whole left = scale < 0 ? Times(power.numerator, TwoTo(-scale)) : power.numerator;
    const Whole right =
        Times(Times(WholeOf(odd), power.denominator), scale > 0 ? TwoTo(scale) : WholeOf(1));
    return Compare(left, right);
}

// Whether x is the double nearest to the power, ties to the even one.
bool IsNearest(const Exact& power, double x)
{
    if (std::isinf(x)) { // at or beyond the midpoint of the largest double and 2^1024
        return x > 0 && CompareWith(power, (std::uint64_t{1} << 54) - 1, 970) >= 0;
    }
    if (x == 0) { // at or below half the smallest subnormal
        return !std::signbit(x) && CompareWith(power, 1, -1075) <= 0;
    }
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent); // x = fraction * 2^exponent
    int scale = std::max(exponent - 53, -1074);       // x = mantissa * 2^scale
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, -scale + exponent));
    // The neighbour below is half a unit nearer where x is a power of two above the subnormals.
    const bool binadeBottom = mantissa == (std::uint64_t{1} << 52) && scale > -1074;
    const int below = binadeBottom ? CompareWith(power, 4 * mantissa - 1, scale - 2)
                                   : CompareWith(power, 2 * mantissa - 1, scale - 1);
    const int above = CompareWith(power, 2 * mantissa + 1, scale - 1);
    if (below < 0 || above > 0) return false;
    return (below != 0 && above != 0) || mantissa % 2 == 0;
}

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The C runtime's pow: std::pow, except with MinGW-w64, which links a pow of its own that is
// hundreds of units in the last place off for some negative exponents (10^-300 by 195); there
// the pow of the runtime DLL, which a program calls where it calls pow at all.
#if defined(__MINGW32__)
extern "C" double (*__imp_pow)(double, double);
double RuntimePow(double base, int exponent) { return __imp_pow(base, exponent); }
#else
double RuntimePow(double base, int exponent) { return std::pow(base, exponent); }
#endif

// ---- Every power of every base, in both directions

struct SeriesRow {
    std::int16_t base;
    Direction direction;
};

std::string SeriesName(const SeriesRow& row)
{
    return "Base" + std::to_string(row.base)
           + (row.direction == Direction::Rising ? "Rising" : "Falling");
}

void PrintTo(const SeriesRow& row, std::ostream* out) { *out << SeriesName(row); }

class PowerSeriesTest : public testing::TestWithParam<SeriesRow> {
protected:
    // Calls check(exponent, exact power, series' power) for every exponent that the engine
    // takes: up to the first infinity, or down to -32767 (a power of 0 settles the rest).
    template <typename Check>
    void ForEveryPower(Check check)
    {
        const auto [base, direction] = GetParam();
        PowerSeries series(base, direction);
        Exact exact;
        Whole& grows = direction == Direction::Rising ? exact.numerator : exact.denominator;
        const int step = direction == Direction::Rising ? 1 : -1;
        for (int exponent = 0; exponent * step <= 32767; exponent += step) {
            const double power = series.Current();
            check(exponent, exact, power);
            if (std::isinf(power) || power == 0) {
                break;
            }
            series.Advance();
            grows = Times(grows, WholeOf(static_cast<std::uint64_t>(base)));
        }
        // Every later power is the same, up to the point where the series says so and beyond.
        const double last = series.Current();
        for (int k = 0; k < 1200 && !series.Settled(); ++k) {
            series.Advance();
            ASSERT_EQ(Bits(series.Current()), Bits(last)) << "a later power left the last one";
        }
        ASSERT_TRUE(series.Settled());
        series.Advance();
        EXPECT_EQ(Bits(series.Current()), Bits(last));
    }
};

TEST_P(PowerSeriesTest, EveryPowerIsTheNearestDouble)
{
    ForEveryPower([&](int exponent, const Exact& exact, double power) {
        ASSERT_TRUE(IsNearest(exact, power))
            << GetParam().base << "^" << exponent << " gave " << std::hexfloat << power;
    });
}

// Where the runtime's pow gives other bits, its result is not the nearest double, so ours is
// the right one. How far off the runtime is, is no fault of ours: the differences are listed,
// in units in the last place, as the test's "runtime_differences" property and on its output.
TEST_P(PowerSeriesTest, RuntimePowDiffersOnlyWhereItIsNotTheNearest)
{
    std::ostringstream differences;
    ForEveryPower([&](int exponent, const Exact& exact, double power) {
        const double runtime = RuntimePow(GetParam().base, exponent);
        if (Bits(runtime) == Bits(power)) return;
        EXPECT_FALSE(IsNearest(exact, runtime)) << GetParam().base << "^" << exponent;
        const auto units = static_cast<std::int64_t>(Bits(runtime) - Bits(power));
        differences << GetParam().base << "^" << exponent << ": pow " << std::hexfloat << runtime
                    << ", nearest " << power << std::defaultfloat << " (" << std::showpos << units
                    << std::noshowpos << " units); ";
    });
    RecordProperty("runtime_differences", differences.str());
    if (!differences.str().empty()) {
        std::printf("the runtime's pow differs at %s\n", differences.str().c_str());
    }
}

std::vector<SeriesRow> EveryBaseBothWays()
{
    std::vector<SeriesRow> rows;
    for (std::int16_t base = kMinBase; base <= kMaxBase; ++base) {
        rows.push_back({base, Direction::Rising});
        rows.push_back({base, Direction::Falling});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Bases, PowerSeriesTest, testing::ValuesIn(EveryBaseBothWays()),
                         [](const auto& row) { return SeriesName(row.param); });

// ---- Single powers, and the edges of the double range; some are powers where a C runtime's
// pow is one unit off

struct PowerRow {
    std::string name;
    std::int16_t base;
    int exponent;
    std::uint64_t bits; // of the nearest double
};

class NearestPowerTest : public testing::TestWithParam<PowerRow> {};

TEST_P(NearestPowerTest, GivesTheNearestDouble)
{
    EXPECT_EQ(Bits(NearestPower(GetParam().base, GetParam().exponent)), GetParam().bits);
}

// The numeral of one digit 1 at that place parses to the same double, or fails where that
// is an infinity.
TEST_P(NearestPowerTest, IsWhatTheNumeralOfItsPlaceParsesTo)
{
    const auto [name, base, exponent, bits] = GetParam();
    std::string numeral =
        exponent >= 0 ? "1" + std::string(static_cast<std::size_t>(exponent), '0')
                      : "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + "1";
    const auto parse = [&] { return ConvertToBase10(numeral, base); };
    if (std::isinf(std::bit_cast<double>(bits))) {
        EXPECT_THAT(parse, FailsWith("power of the base exceeds the double range"));
    } else {
        EXPECT_EQ(Bits(parse()), bits);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Powers, NearestPowerTest,
    testing::Values(PowerRow{"One", 7, 0, 0x3ff0000000000000},
                    PowerRow{"B10ToMinus1", 10, -1, 0x3fb999999999999a},
                    PowerRow{"B10ToMinus2", 10, -2, 0x3f847ae147ae147b},
                    PowerRow{"B10ToMinus5", 10, -5, 0x3ee4f8b588e368f1},
                    PowerRow{"B10ToMinus16", 10, -16, 0x3c9cd2b297d889bc},
                    PowerRow{"B10ToMinus300", 10, -300, 0x01a56e1fc2f8f359},
                    PowerRow{"B3ToMinus5", 3, -5, 0x3f70db20a88f4696},
                    PowerRow{"B7ToMinus3", 7, -3, 0x3f67e225515a4f1d},
                    PowerRow{"B36ToMinus10", 36, -10, 0x3cb3b563c2478b73},
                    PowerRow{"B35ToMinus200", 35, -200, 0x00011ac0ac133c3f},
                    PowerRow{"B10To22", 10, 22, 0x4480f0cf064dd592},
                    PowerRow{"B10To23", 10, 23, 0x44b52d02c7e14af6},
                    // 3^34 lies halfway between two doubles: the even one
                    PowerRow{"B3To34TieToEven", 3, 34, 0x434d9fe779881944},
                    PowerRow{"B5To126", 5, 126, 0x5237a2ecc414a03f},
                    PowerRow{"B19ToMinus119", 19, -119, 0x205693164ca6b486},
                    PowerRow{"B12To61", 12, 61, 0x4d99aeb6ecc6cc8f},
                    PowerRow{"B16ToMinus5", 16, -5, 0x3eb0000000000000},
                    PowerRow{"B3ToMinus477", 3, -477, 0x10af677bda3323db},
                    PowerRow{"B23ToMinus21", 23, -21, 0x3a000ec97c1492ab},
                    PowerRow{"LargestOfBase2", 2, 1023, 0x7fe0000000000000},
                    PowerRow{"BeyondLargestOfBase2", 2, 1024, 0x7ff0000000000000},
                    PowerRow{"B10To308", 10, 308, 0x7fe1ccf385ebc8a0},
                    PowerRow{"B10To309", 10, 309, 0x7ff0000000000000},
                    PowerRow{"B36To198", 36, 198, 0x7fe905be4d60d7c2},
                    PowerRow{"B36To199", 36, 199, 0x7ff0000000000000},
                    PowerRow{"SmallestNormal", 2, -1022, 0x0010000000000000},
                    PowerRow{"SmallestSubnormal", 2, -1074, 0x0000000000000001},
                    // 2^-1075 lies halfway between 0 and the smallest subnormal: 0, the even one
                    PowerRow{"HalfTheSmallestSubnormal", 2, -1075, 0x0000000000000000},
                    PowerRow{"SubnormalOfBase10", 10, -320, 0x00000000000007e8},
                    PowerRow{"B10ToMinus324", 10, -324, 0x0000000000000000},
                    PowerRow{"LowestExponent", 36, -32767, 0x0000000000000000}),
    RowName());

} // namespace
} // namespace corvane::test
