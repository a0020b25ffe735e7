#include "base_engine.h"
#include "case_name.h"
#include "failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace corvane {
namespace {

std::string Repeat(std::size_t count, char ch) { return std::string(count, ch); }

// ---- LetterVal

struct LetterCase {
    std::string name;
    std::string letter;
    std::int16_t value;
};

class LetterValTest : public testing::TestWithParam<LetterCase> {};

TEST_P(LetterValTest, GivesTheFormulaValue) {
    EXPECT_EQ(LetterVal(GetParam().letter), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Characters, LetterValTest,
    testing::Values(LetterCase{"Zero", "0", 0}, LetterCase{"Nine", "9", 9},
                    LetterCase{"A", "A", 10}, LetterCase{"Z", "Z", 35},
                    LetterCase{"Point", ".", -2}, LetterCase{"Space", " ", -16},
                    LetterCase{"Colon", ":", 3}, LetterCase{"AtSign", "@", 9},
                    LetterCase{"Bracket", "[", 36}, LetterCase{"LowerA", "a", 42},
                    LetterCase{"LowerZ", "z", 67}, LetterCase{"Tab", "\t", -39},
                    LetterCase{"Code255", "\xFF", 200}, LetterCase{"OnlyFirstCounts", "Z9", 35}),
    RowName());

TEST(LetterValFailure, EmptyTextFails) { EXPECT_THROW(LetterVal(""), Failure); }

// ---- ConvertToBase10

struct ParseCase {
    std::string name;
    std::string text;
    std::int16_t base;
    double value;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheValue) {
    std::string text = GetParam().text;
    const double value = ConvertToBase10(text, GetParam().base);
    EXPECT_EQ(value, GetParam().value); // to the last bit
    EXPECT_FALSE(std::signbit(value));
}

INSTANTIATE_TEST_SUITE_P(Values, ParseTest,
    testing::Values(
        ParseCase{"Zero", "0", 10, 0.0},
        ParseCase{"DecimalFraction", "255.5", 10, 255.5},
        ParseCase{"Hex", "FF.8", 16, 255.5},
        ParseCase{"HexLowerCase", "ff.8", 16, 255.5},
        ParseCase{"Binary", "1010.1", 2, 10.5},
        ParseCase{"Octal", "7.7", 8, 7.875},
        ParseCase{"Base36", "ZZ", 36, 1295.0},
        ParseCase{"Base36Ten", "10", 36, 36.0},
        ParseCase{"Base36Lower", "z", 36, 35.0},
        ParseCase{"OneThird", "0.1", 3, 1.0 / 3.0},
        ParseCase{"TwoToThe64", "FFFFFFFFFFFFFFFF", 16, 18446744073709551616.0},
        ParseCase{"TwoToThe1023", "1" + Repeat(1023, '0'), 2, std::ldexp(1.0, 1023)},
        ParseCase{"Zeros309", Repeat(309, '0'), 10, 0.0},
        ParseCase{"ZerosThenRejectedDigit", Repeat(400, '0') + "Z", 10, 0.0},
        ParseCase{"DigitNotBelowBase", "G", 16, 0.0},
        ParseCase{"NineInOctal", "9", 8, 0.0},
        ParseCase{"RejectedIntegerDigit", "8.8", 8, 0.0},
        ParseCase{"RejectedFractionDigit", "7.8", 8, 0.0},
        ParseCase{"Bracket", "[", 36, 0.0},
        ParseCase{"LongFractionUnderflows", "0." + Repeat(32766, '0') + "1", 10, 0.0},
        ParseCase{"RejectedBeforeLongLength", Repeat(32766, 'Z'), 10, 0.0},
        ParseCase{"PointAtLastSplitPosition", Repeat(32766, 'Z') + ".1", 10, 0.0}),
    RowName());

// Characters outside 0-9 and A-Z are no digits: the parse gives 0 at that point.
INSTANTIATE_TEST_SUITE_P(NonDigits, ParseTest,
    testing::Values(
        ParseCase{"Comma", "1,5", 10, 0.0},
        ParseCase{"Hyphen", "1-2", 10, 0.0},
        ParseCase{"Colon", "1:", 10, 0.0},
        ParseCase{"AtSign", "1@", 10, 0.0},
        ParseCase{"LeadingMinus", "-5", 10, 0.0},
        ParseCase{"LeadingPlus", "+1", 10, 0.0},
        ParseCase{"Blank", "1 2", 10, 0.0},
        ParseCase{"SecondPoint", "1.1.1", 2, 0.0},
        ParseCase{"Tab", "1\t2", 10, 0.0},
        ParseCase{"LineFeed", "1\n2", 10, 0.0},
        ParseCase{"CarriageReturn", "1\r", 10, 0.0},
        ParseCase{"FractionBlank", "1. 5", 10, 0.0},
        ParseCase{"AccentedLetter", "1\xE9", 36, 0.0},
        ParseCase{"HighCode", "\xFF", 36, 0.0}),
    RowName());

struct ParseFailureCase {
    std::string name;
    std::string text;
    std::int16_t base;
};

class ParseFailureTest : public testing::TestWithParam<ParseFailureCase> {};

TEST_P(ParseFailureTest, Fails) {
    std::string text = GetParam().text;
    EXPECT_THROW(ConvertToBase10(text, GetParam().base), Failure);
}

INSTANTIATE_TEST_SUITE_P(Failures, ParseFailureTest,
    testing::Values(
        ParseFailureCase{"Empty", "", 10},
        ParseFailureCase{"OnlyPoint", ".", 10},
        ParseFailureCase{"LeadingPoint", ".5", 10},
        ParseFailureCase{"TrailingPoint", "12.", 10},
        ParseFailureCase{"TrailingPointBeatsRejectedDigit", "G.", 16},
        ParseFailureCase{"FortyThousandDigits", Repeat(40000, '1'), 10},
        ParseFailureCase{"LengthLimitBeatsRejectedDigit", Repeat(32767, 'Z'), 10},
        ParseFailureCase{"PointBeyondLimit", Repeat(32767, 'Z') + ".1", 10},
        ParseFailureCase{"TooManyFractionDigits", "1." + Repeat(40000, '0'), 10},
        ParseFailureCase{"FractionCountOneOver", "0." + Repeat(32768, '0'), 10},
        ParseFailureCase{"TwoToThe1024", "1" + Repeat(1024, '0'), 2},
        ParseFailureCase{"Zeros310", Repeat(310, '0'), 10},
        ParseFailureCase{"PowerOverflowBeforeDigit", "Z" + Repeat(400, '0'), 10},
        ParseFailureCase{"SumOverflow", "2" + Repeat(308, '0'), 10},
        ParseFailureCase{"Base36SumOverflow", "Z" + Repeat(198, '0'), 36},
        ParseFailureCase{"BaseOne", "0", 1},
        ParseFailureCase{"BaseZero", "0", 0},
        ParseFailureCase{"NegativeBase", "0", -10},
        ParseFailureCase{"Base37", "0", 37}),
    RowName());

TEST(ConvertToBase10Argument, IsUpperCasedInPlace) {
    std::string text = "ff.8";
    ConvertToBase10(text, 16);
    EXPECT_EQ(text, "FF.8");
}

// ---- ConvertFromBase10

struct FormatCase {
    std::string name;
    double value;
    std::int16_t base;
    std::int16_t digits;
    std::string text;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, GivesTheText) {
    EXPECT_EQ(ConvertFromBase10(GetParam().value, GetParam().base, GetParam().digits),
              GetParam().text);
}

const double kTwoTo64 = std::ldexp(1.0, 64);
const double kTwoTo80 = std::ldexp(1.0, 80);

INSTANTIATE_TEST_SUITE_P(Values, FormatTest,
    testing::Values(
        FormatCase{"Zero", 0.0, 10, 15, "0"},
        FormatCase{"NegativeZero", -0.0, 10, 15, "0"},
        FormatCase{"TenBinary", 10.0, 2, 15, "1010"},
        FormatCase{"HundredKeepsZeros", 100.0, 10, 15, "100"},
        FormatCase{"Z", 35.0, 36, 15, "Z"},
        FormatCase{"Base36Ten", 36.0, 36, 15, "10"},
        FormatCase{"ZZ", 1295.0, 36, 15, "ZZ"},
        FormatCase{"DecimalFraction", 255.5, 10, 15, "255.5"},
        FormatCase{"HexFraction", 255.5, 16, 15, "FF.8"},
        FormatCase{"Base36Half", 0.5, 36, 15, "0.I"},
        FormatCase{"BinaryFraction", 1.125, 2, 15, "1.001"},
        FormatCase{"TenthBinary", 0.1, 2, 15, "0.0001100110011"},
        FormatCase{"TenthTernary", 0.1, 3, 15, "0.002200220022002"},
        FormatCase{"TenthHex", 0.1, 16, 15, "0.1999999999999A"},
        FormatCase{"TenthDecimal", 0.1, 10, 15, "0.1"},
        FormatCase{"TenthThirtyDigits", 0.1, 10, 30, "0.1"},
        FormatCase{"OneThird", 1.0 / 3.0, 10, 15, "0.333333333333333"},
        FormatCase{"OneThirdTwentyDigits", 1.0 / 3.0, 10, 20, "0.33333333333333330372"},
        FormatCase{"RepresentationError", 123.456, 10, 15, "123.456000000000003"},
        FormatCase{"CutOffNotRounded", 3.14159, 10, 15, "3.141589999999999"},
        FormatCase{"OneDigitCutOff", 0.75, 2, 1, "0.1"},
        FormatCase{"TwoThirdsThreeDigits", 2.0 / 3.0, 10, 3, "0.666"},
        FormatCase{"SmallFraction", 0.00001, 10, 15, "0.00001"},
        FormatCase{"AllFractionDigitsZero", 1.0 + 0x1p-52, 10, 15, "1."},
        FormatCase{"SixteenDigits", 1.0 + 0x1p-52, 10, 16, "1.0000000000000002"},
        FormatCase{"TinyFraction", 0.0000000000000001, 10, 15, "0."},
        FormatCase{"LongestFractionTrimmed", 0.5, 2, 32767, "0.1"},
        FormatCase{"TwoToThe53", 0x1p53, 10, 15, "9007199254740992"},
        FormatCase{"TwoToThe64Hex", kTwoTo64, 16, 15, "10000000000000000"},
        FormatCase{"TwoToThe64Decimal", kTwoTo64, 10, 15, "18446744073709551616"},
        FormatCase{"TwoToThe80Hex", kTwoTo80, 16, 15, "100000000000000000000"},
        FormatCase{"TwoToThe80Decimal", kTwoTo80, 10, 15, "1208925819614629174706176"},
        FormatCase{"LargeWithFraction", 0x1p51 + 0.5, 10, 15, "2251799813685248.5"},
        FormatCase{"Negative", -25.0, 10, 15, ""},
        FormatCase{"NegativeFraction", -0.5, 10, 15, ""},
        FormatCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 10, 15, ""},
        FormatCase{"Infinity", std::numeric_limits<double>::infinity(), 10, 15, ""},
        FormatCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), 10, 15, ""}),
    RowName());

struct FormatFailureCase {
    std::string name;
    std::int16_t base;
    std::int16_t digits;
};

class FormatFailureTest : public testing::TestWithParam<FormatFailureCase> {};

TEST_P(FormatFailureTest, Fails) {
    EXPECT_THROW(ConvertFromBase10(1.5, GetParam().base, GetParam().digits), Failure);
}

INSTANTIATE_TEST_SUITE_P(Arguments, FormatFailureTest,
    testing::Values(FormatFailureCase{"BaseOne", 1, 15}, FormatFailureCase{"BaseZero", 0, 15},
                    FormatFailureCase{"NegativeBase", -2, 15}, FormatFailureCase{"Base37", 37, 15},
                    FormatFailureCase{"NoDigits", 10, 0}, FormatFailureCase{"NegativeDigits", 10, -1}),
    RowName());

} // namespace
} // namespace corvane
