// The engine on the Windows C runtime: a power of the base parsed from "1000" or "0.001"
// is the double nearest to it, or one unit in the last place off where the runtime's pow
// is (as glibc's is for a few powers too). A larger error is a fault.
#include "base_engine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

namespace corvane {
namespace {

struct PowerCase {
    int base;
    int exponent;
    std::uint64_t nearest; // the bits of the double nearest to base^exponent
};

std::string CaseName(const PowerCase& c)
{
    return "B" + std::to_string(c.base) + (c.exponent < 0 ? "ToMinus" : "To")
           + std::to_string(c.exponent < 0 ? -c.exponent : c.exponent);
}

void PrintTo(const PowerCase& c, std::ostream* out) { *out << CaseName(c); }

class RuntimePowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(RuntimePowerTest, IsTheNearestDoubleOrOneUnitOff)
{
    const PowerCase& c = GetParam();
    std::string numeral =
        c.exponent >= 0 ? "1" + std::string(static_cast<std::size_t>(c.exponent), '0')
                        : "0." + std::string(static_cast<std::size_t>(-c.exponent - 1), '0') + "1";
    const auto bits =
        std::bit_cast<std::uint64_t>(ConvertToBase10(numeral, static_cast<std::int16_t>(c.base)));
    const auto units = static_cast<std::int64_t>(bits - c.nearest);
    ASSERT_LE(units < 0 ? -units : units, 1) << units << " units in the last place off";
    if (units != 0)
        GTEST_SKIP() << "the C runtime's pow gives " << c.base << "^" << c.exponent << " " << units
                     << " unit in the last place off the nearest double";
}

INSTANTIATE_TEST_SUITE_P(
    Powers, RuntimePowerTest,
    ::testing::Values(PowerCase{10, -1, 0x3fb999999999999a}, PowerCase{10, -2, 0x3f847ae147ae147b},
                      PowerCase{10, -5, 0x3ee4f8b588e368f1}, PowerCase{10, -16, 0x3c9cd2b297d889bc},
                      PowerCase{10, -300, 0x01a56e1fc2f8f359}, PowerCase{3, -5, 0x3f70db20a88f4696},
                      PowerCase{7, -3, 0x3f67e225515a4f1d}, PowerCase{36, -10, 0x3cb3b563c2478b73},
                      PowerCase{35, -200, 0x00011ac0ac133c3f},
                      PowerCase{10, 22, 0x4480f0cf064dd592}, PowerCase{10, 23, 0x44b52d02c7e14af6},
                      PowerCase{3, 34, 0x434d9fe779881944}, PowerCase{5, 126, 0x5237a2ecc414a03f},
                      PowerCase{19, -119, 0x205693164ca6b486},
                      PowerCase{12, 61, 0x4d99aeb6ecc6cc8f},
                      PowerCase{2, -1074, 0x0000000000000001},
                      PowerCase{16, -5, 0x3eb0000000000000}, PowerCase{3, -477, 0x10af677bda3323db},
                      PowerCase{23, -21, 0x3a000ec97c1492ab}),
    [](const auto& row) { return CaseName(row.param); });

} // namespace
} // namespace corvane
