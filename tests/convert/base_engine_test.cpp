/*
 * Checks the conversion engine in both directions, from numeral to double and from double to text,
 * down to the last bit. Tables of rows fix single values, the failure messages and which check
 * fires first when several apply. Random tests then compare the engine's fast paths with slow
 * references written out below: a sum term by term, fraction digits one at a time and integer
 * digits by repeated doubling. The term-by-term sum takes its powers from the engine's own series,
 * so it checks the summing and not the powers. Seeds are fixed, which makes a failing run
 * repeatable with the same library and compiler.
 */
#include "base_engine.h"
#include "base_engine_detail.h"
#include "base_engine_powers.h"
#include "case_name.h"
#include "fails_with.h"
#include "failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

std::string Repeat(std::size_t count, char ch) { return std::string(count, ch); }

// ---- LetterVal

struct LetterCase {
    std::string name;
    std::string letter;
    std::int16_t value;
};

class LetterValTest : public testing::TestWithParam<LetterCase> {};

TEST_P(LetterValTest, GivesTheDigitValue)
{
    EXPECT_EQ(LetterVal(GetParam().letter), GetParam().value);
}

// Slash, colon, at sign and bracket are the direct neighbours of the ranges 0-9 and A-Z, where a
// wrong comparison would show. Lower case is no digit here, because LetterVal leaves the
// upper-casing to its caller. Code0 is built with a count, since the literal "\0" would give an
// empty string, and that fails instead of giving kNoDigit.
INSTANTIATE_TEST_SUITE_P(
    Characters, LetterValTest,
    testing::Values(LetterCase{"Zero", "0", 0}, LetterCase{"Nine", "9", 9},
                    LetterCase{"A", "A", 10}, LetterCase{"Z", "Z", 35},
                    LetterCase{"OnlyFirstCounts", "Z9", 35}, LetterCase{"Point", ".", kNoDigit},
                    LetterCase{"Minus", "-", kNoDigit}, LetterCase{"Space", " ", kNoDigit},
                    LetterCase{"Tab", "\t", kNoDigit}, LetterCase{"Slash", "/", kNoDigit},
                    LetterCase{"Colon", ":", kNoDigit}, LetterCase{"AtSign", "@", kNoDigit},
                    LetterCase{"Bracket", "[", kNoDigit}, LetterCase{"LowerA", "a", kNoDigit},
                    LetterCase{"LowerZ", "z", kNoDigit},
                    LetterCase{"Code0", std::string(1, '\0'), kNoDigit},
                    LetterCase{"Code255", "\xFF", kNoDigit}),
    RowName());

// The parser reads its digits by LetterVal: each character alone, in every base, parses
// to the LetterVal of its upper case when that is below the base, and to 0 when it is not.
TEST(LetterValIsTheParsersRule, ForEveryCharacterInEveryBase)
{
    // The counter is an int, as a char could not reach 256 to end the loop.
    for (int code = 0; code < 256; ++code) {
        if (code == '.') continue; // a point alone is no numeral
        const std::string letter(1, static_cast<char>(code));
        std::string upper = letter;
        UpperCaseInPlace(upper);
        const std::int16_t value = LetterVal(upper);
        for (std::int16_t base = 2; base <= 36; ++base) {
            std::string text = letter;
            // For example "f" becomes F with the value 15, so it parses to 15 in base 16 and to 0
            // in base 15. The expression needs a kNoDigit that is not below the base; a negative
            // marker would be expected as the parsed value.
            EXPECT_EQ(ConvertToBase10(text, base), value < base ? value : 0.0)
                << "code " << code << ", base " << base;
        }
    }
}

TEST(LetterValFailure, EmptyTextFails)
{
    EXPECT_THAT([] { LetterVal(""); }, FailsWith("empty text where a digit is required"));
}

// ---- ConvertToBase10

struct ParseCase {
    std::string name;
    std::string text;
    std::int16_t base;
    double value;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheValue)
{
    // The parse upper-cases its argument in place, so it needs a copy of the constant row.
    std::string text = GetParam().text;
    const double value = ConvertToBase10(text, GetParam().base);
    EXPECT_EQ(value, GetParam().value); // to the last bit
    // Negative zero compares equal to 0.0, so the sign has to be checked separately.
    EXPECT_FALSE(std::signbit(value));
}

// Integer digits are read from the right, and the first one rejected ends the parse with 0. That
// is why 400 zeros followed by Z give 0: the Z is met at once, before a power can overflow.
// Sixteen F digits are 2^64 - 1, which needs 64 bits and rounds to 2^64. In LongFractionUnderflows
// the one nonzero digit stands for 10^-32767, which is 0 as a double.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseTest,
    testing::Values(
        ParseCase{"Zero", "0", 10, 0.0}, ParseCase{"DecimalFraction", "255.5", 10, 255.5},
        ParseCase{"Hex", "FF.8", 16, 255.5}, ParseCase{"HexLowerCase", "ff.8", 16, 255.5},
        ParseCase{"Binary", "1010.1", 2, 10.5}, ParseCase{"Octal", "7.7", 8, 7.875},
        ParseCase{"Base36", "ZZ", 36, 1295.0}, ParseCase{"Base36Ten", "10", 36, 36.0},
        ParseCase{"Base36Lower", "z", 36, 35.0}, ParseCase{"OneThird", "0.1", 3, 1.0 / 3.0},
        ParseCase{"TwoToThe64", "FFFFFFFFFFFFFFFF", 16, 18446744073709551616.0},
        ParseCase{"TwoToThe1023", "1" + Repeat(1023, '0'), 2, std::ldexp(1.0, 1023)},
        ParseCase{"Zeros309", Repeat(309, '0'), 10, 0.0},
        ParseCase{"ZerosThenRejectedDigit", Repeat(400, '0') + "Z", 10, 0.0},
        ParseCase{"DigitNotBelowBase", "G", 16, 0.0}, ParseCase{"NineInOctal", "9", 8, 0.0},
        ParseCase{"RejectedIntegerDigit", "8.8", 8, 0.0},
        ParseCase{"RejectedFractionDigit", "7.8", 8, 0.0}, ParseCase{"Bracket", "[", 36, 0.0},
        ParseCase{"LongFractionUnderflows", "0." + Repeat(32766, '0') + "1", 10, 0.0},
        ParseCase{"RejectedBeforeLongLength", Repeat(32766, 'Z'), 10, 0.0},
        ParseCase{"PointAtLastSplitPosition", Repeat(32766, 'Z') + ".1", 10, 0.0}),
    RowName());

// Characters outside 0-9 and A-Z are no digits: the parse gives 0 at that point.
INSTANTIATE_TEST_SUITE_P(
    NonDigits, ParseTest,
    testing::Values(
        ParseCase{"Comma", "1,5", 10, 0.0}, ParseCase{"Hyphen", "1-2", 10, 0.0},
        ParseCase{"Colon", "1:", 10, 0.0}, ParseCase{"AtSign", "1@", 10, 0.0},
        ParseCase{"LeadingMinus", "-5", 10, 0.0}, ParseCase{"LeadingPlus", "+1", 10, 0.0},
        ParseCase{"Blank", "1 2", 10, 0.0}, ParseCase{"SecondPoint", "1.1.1", 2, 0.0},
        ParseCase{"Tab", "1\t2", 10, 0.0}, ParseCase{"LineFeed", "1\n2", 10, 0.0},
        ParseCase{"CarriageReturn", "1\r", 10, 0.0}, ParseCase{"FractionBlank", "1. 5", 10, 0.0},
        ParseCase{"AccentedLetter", "1\xE9", 36, 0.0}, ParseCase{"HighCode", "\xFF", 36, 0.0}),
    RowName());

struct ParseFailureCase {
    std::string name;
    std::string text;
    std::int16_t base;
    std::string failure; // the message of the failure that must fire
};

class ParseFailureTest : public testing::TestWithParam<ParseFailureCase> {};

TEST_P(ParseFailureTest, FailsWithItsReason)
{
    std::string text = GetParam().text;
    EXPECT_THAT([&] { ConvertToBase10(text, GetParam().base); }, FailsWith(GetParam().failure));
}

const std::string kNoIntegerDigits = "no integer digits";
const std::string kNoFractionDigits = "no fraction digits after the point";
const std::string kTooLong = "numeral too long for its split position";
const std::string kTooManyFractionDigits = "too many fraction digits";
// ParseByTheSteps throws this message and the next one too, so the reference and the engine are
// compared by the same text.
const std::string kPowerOverflow = "power of the base exceeds the double range";
const std::string kSumOverflow = "sum exceeds the double range";
const std::string kBadBase = "base outside 2 to 36";

// The base is checked first, then the shape and length of the text, and the digits last. An
// integer part of 32767 characters is too long even if its last digit would be rejected, while
// 32766 pass. Z followed by 400 zeros fails for the power, because 10^309 is reached before the Z.
// In SumOverflow 10^308 is still finite, but twice that is not.
INSTANTIATE_TEST_SUITE_P(
    Failures, ParseFailureTest,
    testing::Values(
        ParseFailureCase{"Empty", "", 10, kNoIntegerDigits},
        ParseFailureCase{"OnlyPoint", ".", 10, kNoIntegerDigits},
        ParseFailureCase{"LeadingPoint", ".5", 10, kNoIntegerDigits},
        ParseFailureCase{"TrailingPoint", "12.", 10, kNoFractionDigits},
        ParseFailureCase{"TrailingPointBeatsRejectedDigit", "G.", 16, kNoFractionDigits},
        ParseFailureCase{"FortyThousandDigits", Repeat(40000, '1'), 10, kTooLong},
        ParseFailureCase{"LengthLimitBeatsRejectedDigit", Repeat(32767, 'Z'), 10, kTooLong},
        ParseFailureCase{"PointBeyondLimit", Repeat(32767, 'Z') + ".1", 10, kTooLong},
        ParseFailureCase{"TooManyFractionDigits", "1." + Repeat(40000, '0'), 10,
                         kTooManyFractionDigits},
        ParseFailureCase{"FractionCountOneOver", "0." + Repeat(32768, '0'), 10,
                         kTooManyFractionDigits},
        ParseFailureCase{"TwoToThe1024", "1" + Repeat(1024, '0'), 2, kPowerOverflow},
        ParseFailureCase{"Zeros310", Repeat(310, '0'), 10, kPowerOverflow},
        ParseFailureCase{"PowerOverflowBeforeDigit", "Z" + Repeat(400, '0'), 10, kPowerOverflow},
        ParseFailureCase{"SumOverflow", "2" + Repeat(308, '0'), 10, kSumOverflow},
        ParseFailureCase{"Base36SumOverflow", "Z" + Repeat(198, '0'), 36, kSumOverflow},
        ParseFailureCase{"BaseOne", "0", 1, kBadBase},
        ParseFailureCase{"BaseZero", "0", 0, kBadBase},
        ParseFailureCase{"NegativeBase", "0", -10, kBadBase},
        ParseFailureCase{"Base37", "0", 37, kBadBase},
        // The base is checked before the text.
        ParseFailureCase{"BadBaseBeatsEmptyText", "", 37, kBadBase}),
    RowName());

TEST(ConvertToBase10Argument, IsUpperCasedInPlace)
{
    std::string text = "ff.8";
    ConvertToBase10(text, 16);
    EXPECT_EQ(text, "FF.8");
}

// ---- ConvertFromBase10

struct FormatCase {
    std::string name;
    double value;
    std::int16_t base;
    // An upper limit: zeros at the end of the fraction are trimmed, so the text may have fewer
    // digits.
    std::int16_t digits;
    std::string text;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, GivesTheText)
{
    EXPECT_EQ(ConvertFromBase10(GetParam().value, GetParam().base, GetParam().digits),
              GetParam().text);
}

const double kTwoTo64 = std::ldexp(1.0, 64);
const double kTwoTo80 = std::ldexp(1.0, 80);

// Fractions are cut off and not rounded: two thirds with three digits is 0.666. Trimming zeros
// leaves the point standing, so 1 + 2^-52 gives "1." with 15 digits, while the sixteenth digit is
// a 2. A value without a fraction gets no point. Negative values, NaN and the infinities give an
// empty text instead of a failure, but -0.0 is not below zero and gives "0". Half in base 36 is
// the digit 18, an I.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTest,
    testing::Values(
        FormatCase{"Zero", 0.0, 10, 15, "0"}, FormatCase{"NegativeZero", -0.0, 10, 15, "0"},
        FormatCase{"TenBinary", 10.0, 2, 15, "1010"},
        FormatCase{"HundredKeepsZeros", 100.0, 10, 15, "100"}, FormatCase{"Z", 35.0, 36, 15, "Z"},
        FormatCase{"Base36Ten", 36.0, 36, 15, "10"}, FormatCase{"ZZ", 1295.0, 36, 15, "ZZ"},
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
        FormatCase{"Negative", -25.0, 10, 15, ""}, FormatCase{"NegativeFraction", -0.5, 10, 15, ""},
        FormatCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 10, 15, ""},
        FormatCase{"Infinity", std::numeric_limits<double>::infinity(), 10, 15, ""},
        FormatCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), 10, 15, ""}),
    RowName());

struct FormatFailureCase {
    std::string name;
    std::int16_t base;
    std::int16_t digits;
    std::string failure;
};

class FormatFailureTest : public testing::TestWithParam<FormatFailureCase> {};

TEST_P(FormatFailureTest, FailsWithItsReason)
{
    // The value is positive, finite and has a fraction, so the base or the digit count alone can
    // cause the failure.
    EXPECT_THAT([] { ConvertFromBase10(1.5, GetParam().base, GetParam().digits); },
                FailsWith(GetParam().failure));
}

const std::string kNoFractionDigitCount = "fraction digit count below 1";

INSTANTIATE_TEST_SUITE_P(
    Arguments, FormatFailureTest,
    testing::Values(FormatFailureCase{"BaseOne", 1, 15, kBadBase},
                    FormatFailureCase{"BaseZero", 0, 15, kBadBase},
                    FormatFailureCase{"NegativeBase", -2, 15, kBadBase},
                    FormatFailureCase{"Base37", 37, 15, kBadBase},
                    FormatFailureCase{"NoDigits", 10, 0, kNoFractionDigitCount},
                    FormatFailureCase{"NegativeDigits", 10, -1, kNoFractionDigitCount},
                    FormatFailureCase{"BadBaseBeatsNoDigits", 37, 0, kBadBase}),
    RowName());

// ---- Huge inputs and long outputs

TEST(LongFraction, AllDigitsAreProducedBeforeTrimming)
{
    // A tenth in base 3 never runs out of digits, so nothing is trimmed.
    const std::string full = ConvertFromBase10(0.1, 3, 32767);
    ASSERT_EQ(full.size(), 2u + 32767u);
    EXPECT_EQ(full.substr(0, 17), "0.002200220022002");
    const std::string shorter = ConvertFromBase10(0.1, 3, 32766);
    // One digit less must give the start of the longer text. This would hold even if zeros at the
    // end of the shorter one had been trimmed.
    EXPECT_EQ(full.compare(0, shorter.size(), shorter), 0);
}

TEST(LargestDouble, HasItsExactDigits)
{
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(ConvertFromBase10(largest, 3, 15).size(), 647u);
    // The largest double is (2^53 - 1) * 2^971, hence 53 ones followed by 971 zeros.
    EXPECT_EQ(ConvertFromBase10(largest, 2, 15), Repeat(53, '1') + Repeat(971, '0'));
    EXPECT_EQ(
        ConvertFromBase10(largest, 10, 15),
        "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
        "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
        "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
        "168738177180919299881250404026184124858368");
}

// ---- Bit identity with the steps as written: the sum built term by term with the nearest
// powers

// The powers come in turn from the series, base^0, base^1, ... and base^-1, base^-2, ...
double ParseByTheSteps(const std::string& text, std::int16_t base)
{
    using Direction = detail::PowerSeries::Direction;
    // Expects a numeral that is already upper case, with digits below the base, as RandomNumeral
    // makes them; nothing is checked here. The terms are added from the units upwards and then
    // along the fraction: "12.5" in base 10 gives 2, then 12, then 12.5. The order matters, since
    // each addition may round and the results are compared exactly.
    const std::size_t dot = text.find('.');
    const std::size_t integerCount = dot == std::string::npos ? text.size() : dot;
    const auto value = [](char ch) { return ch <= '9' ? ch - '0' : ch - 'A' + 10; };
    double sum = 0.0;
    detail::PowerSeries rising(base, Direction::Rising);
    for (std::size_t i = 0; i < integerCount; ++i, rising.Advance()) {
        const double power = rising.Current();
        // Has to come before the product: infinity times a zero digit is NaN, which the check of
        // the sum would let through.
        if (std::isinf(power)) throw Failure(kPowerOverflow);
        sum += power * value(text[integerCount - 1 - i]);
        if (std::isinf(sum)) throw Failure(kSumOverflow);
    }
    detail::PowerSeries falling(base, Direction::Falling);
    // The test for npos comes first, because npos + j would wrap round to a small index. Advance
    // runs before Current, so the first fraction digit meets base^-1.
    for (std::size_t j = 1; dot != std::string::npos && dot + j < text.size(); ++j) {
        falling.Advance();
        sum += falling.Current() * value(text[dot + j]);
    }
    return sum;
}

// Gives upper-case digits below the base, possibly with zeros in front. A count of 0 fraction
// digits leaves out the point as well, since a numeral ending in a point fails to parse.
// integerCount has to be at least 1 for the same reason.
std::string RandomNumeral(std::mt19937_64& random, int base, std::size_t integerCount,
                          std::size_t fractionCount)
{
    std::uniform_int_distribution<int> digit(0, base - 1);
    const auto character = [&] {
        const int v = digit(random);
        return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10);
    };
    std::string text;
    for (std::size_t i = 0; i < integerCount; ++i) text.push_back(character());
    if (fractionCount > 0) {
        text.push_back('.');
        for (std::size_t j = 0; j < fractionCount; ++j) text.push_back(character());
    }
    return text;
}

// Runs the reference first and then asks the engine for the same outcome: the same message if the
// reference failed, else exactly the same double. An empty referenceFailure stands for success,
// which works because both messages the reference throws have text.
void ExpectSameAsSteps(const std::string& numeral, std::int16_t base)
{
    std::string text = numeral;
    std::string referenceFailure;
    double expected = 0.0;
    try {
        expected = ParseByTheSteps(numeral, base);
    } catch (const Failure& failure) {
        referenceFailure = failure.what();
    }
    if (!referenceFailure.empty()) {
        EXPECT_THAT([&] { ConvertToBase10(text, base); }, FailsWith(referenceFailure))
            << "base " << base;
    } else {
        EXPECT_EQ(ConvertToBase10(text, base), expected) << "base " << base << ": " << numeral;
    }
}

TEST(ParseBitIdentity, RandomNumeralsMatchTheStepsInEveryBase)
{
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<std::size_t> integerCount(1, 70);
    std::uniform_int_distribution<std::size_t> fractionCount(0, 70);
    for (std::int16_t base = 2; base <= 36; ++base) {
        for (int round = 0; round < 40; ++round) {
            ExpectSameAsSteps(
                RandomNumeral(random, base, integerCount(random), fractionCount(random)), base);
        }
    }
}

TEST(ParseBitIdentity, LongestNumeralsMatchTheStepsInEveryBase)
{
    // Every exponent from the largest finite power down to -32767 takes part.
    std::mt19937_64 random(36);
    for (std::int16_t base = 2; base <= 36; ++base) {
        // The first numeral stays within the double range, the second goes up to its edge or past
        // it. In base 10 they have 307 and 309 integer digits; with 309 the highest power is
        // 10^308, where a leading digit of 2 or more overflows the sum. In base 2 the second has
        // 1025 digits and fails at 2^1024.
        const auto integerCount =
            static_cast<std::size_t>(1023.0 / std::log2(static_cast<double>(base)));
        ExpectSameAsSteps(RandomNumeral(random, base, integerCount, 32767), base);
        ExpectSameAsSteps(RandomNumeral(random, base, integerCount + 2, 1), base);
    }
}

// ---- The whole-number shortcut against the double steps it stands in for

// Whole numerals around the largest value the shortcut takes, 2^53, in base: every length up
// to two digits past it, leading zeros, lower case and characters that are no digits.
std::string WholeNumeralNearTheLimit(std::mt19937_64& random, int base)
{
    const std::string digitChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uniform_int_distribution<int> roll(0, 99);
    std::string text;
    if (roll(random) < 40) { // a value close to 2^53, above or below
        std::uniform_int_distribution<std::int64_t> offset(-3000, 3000);
        // A negative offset wraps when cast to unsigned, and the addition wraps back: -5 ends up
        // as 2^53 - 5.
        std::uint64_t n = (std::uint64_t{1} << 53) + static_cast<std::uint64_t>(offset(random));
        do {
            text.insert(text.begin(), digitChars[n % static_cast<unsigned>(base)]);
            n /= static_cast<unsigned>(base);
        } while (n != 0);
    } else {
        // In base 10 this is 15 + 3 = 18, two digits more than the 16 of 2^53; in base 2 it is 56
        // against 54.
        const auto limit = static_cast<std::size_t>(53.0 / std::log2(base)) + 3;
        text = RandomNumeral(random, base,
                             std::uniform_int_distribution<std::size_t>(1, limit)(random), 0);
    }
    if (roll(random) < 15) text.insert(0, static_cast<std::size_t>(roll(random) % 4 + 1), '0');
    if (roll(random) < 20) {
        for (char& ch : text)
            if (ch >= 'A' && roll(random) < 50) ch = static_cast<char>(ch - 'A' + 'a');
    }
    if (roll(random) < 10) {
        // The last entry is the digit whose value equals the base, the lowest one to be rejected:
        // an A in base 10. Base 36 has no such digit, and the index wraps to an ordinary 0.
        const char others[] = {'.', ' ', '-', '[', '@', '\xE9', digitChars[base % 36]};
        // The remainder needs a text that is not empty, which both branches above ensure.
        text[static_cast<std::size_t>(roll(random)) % text.size()] = others[roll(random) % 7];
    }
    return text;
}

TEST(WholeNumberShortcut, GivesWhatTheDoubleStepsGiveToTheBit)
{
    std::mt19937_64 random(9007199254740992);
    int taken = 0;
    for (std::int16_t base = 2; base <= 36; ++base) {
        const detail::DigitTable digits = detail::DigitsOfUpperCase(DefaultUpperCase(), base);
        for (int round = 0; round < 400; ++round) {
            const std::string text = WholeNumeralNearTheLimit(random, base);
            std::uint64_t whole = 0;
            // A refusal is not compared here; the count after the loops makes sure that enough
            // numerals were taken.
            if (!detail::ExactWholeValue(text, base, digits, whole)) continue;
            ++taken;
            // SumOfTerms is given upper-case text, while the shortcut reads lower case through its
            // table.
            std::string upper = text;
            UpperCaseInPlace(upper);
            const double steps = detail::SumOfTerms(upper, base);
            // Compares bit patterns, so that 0.0 and -0.0 would count as different.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(whole)),
                      std::bit_cast<std::uint64_t>(steps))
                << "base " << base << ": " << text;
            std::string parsed = text;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ConvertToBase10(parsed, base)),
                      std::bit_cast<std::uint64_t>(steps));
            std::string copy;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(detail::ConvertCopyToBase10(
                          text, base, DefaultUpperCase(), digits, copy)),
                      std::bit_cast<std::uint64_t>(steps));
        }
    }
    EXPECT_GT(taken, 35 * 400 / 3); // the rows exercised the shortcut, not only its refusals
}

TEST(WholeNumberShortcut, TakesWholeNumbersUpToTwoTo53AndNothingElse)
{
    const detail::DigitTable decimal = detail::DigitsOfUpperCase(DefaultUpperCase(), 10);
    const detail::DigitTable hex = detail::DigitsOfUpperCase(DefaultUpperCase(), 16);
    std::uint64_t whole = 0;
    EXPECT_TRUE(detail::ExactWholeValue("9007199254740992", 10, decimal, whole));
    EXPECT_EQ(whole, std::uint64_t{1} << 53);
    EXPECT_TRUE(detail::ExactWholeValue("ff", 16, hex, whole));
    EXPECT_EQ(whole, 255u);
    // The first is 2^53 + 1. The second is worth just 1 but has 19 characters, so it is refused
    // for its length and not for its value. The A is a digit, but not one below 10.
    for (const char* refused :
         {"9007199254740993", "0000000000000000001", "", "1.5", " 1", "-1", "1A"}) {
        EXPECT_FALSE(detail::ExactWholeValue(refused, 10, decimal, whole)) << refused;
    }
    UpperCaseTable locale = DefaultUpperCase();
    locale[static_cast<unsigned char>('!')] = 'F'; // a locale's own upper case makes "!" an F
    EXPECT_TRUE(detail::ExactWholeValue("!!", 16, detail::DigitsOfUpperCase(locale, 16), whole));
    EXPECT_EQ(whole, 255u);
}

// Decimal numerals are read eight digits at a time: the same as one by one, at every length
// the shortcut takes (up to 16 digits), wherever a character that is no digit stands, and only
// where the table takes 0 to 9 for their digits.
TEST(WholeNumberShortcut, ReadsDecimalsEightAtATimeAsOneByOne)
{
    const detail::DigitTable decimal = detail::DigitsOfUpperCase(DefaultUpperCase(), 10);
    UpperCaseTable sevenIsNoDigit = DefaultUpperCase();
    // With this table 7 is no digit, though its character code still lies between those of 0 and
    // 9. A block read that looked at the codes alone would take it.
    sevenIsNoDigit[static_cast<unsigned char>('7')] = 'X';
    const detail::DigitTable withoutSeven = detail::DigitsOfUpperCase(sevenIsNoDigit, 10);
    // All 16 digits together exceed 2^53 = 9007199254740992, but a 0 in first place brings the
    // value below it, so the last length has both outcomes. The one 7 is the seventh character:
    // without 7 as a digit, longer texts can be taken only when it is replaced.
    const std::string digits = "9234567890123456";
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        const std::string whole = digits.substr(0, length);
        for (std::size_t at = 0; at <= length; ++at) {
            // Slash and colon stand next to the digits, and \xB0 and \xB9 are 0 and 9 with the top
            // bit set. The 0 is a valid digit and changes just the value. When at equals length,
            // the text stays whole.
            for (const char other : {'\0', '/', ':', '0', 'a', ' ', '\xB0', '\xB9'}) {
                std::string text = whole;
                if (at < length) text[at] = other;
                for (const detail::DigitTable* table : {&decimal, &withoutSeven}) {
                    std::uint64_t value = 0;
                    const bool taken = detail::ExactWholeValue(text, 10, *table, value);
                    // One by one: every character a digit of the table, and the sum of them.
                    std::uint64_t sum = 0;
                    bool digitsOnly = true;
                    for (const char c : text) {
                        const int digit = (*table)[static_cast<unsigned char>(c)];
                        digitsOnly = digitsOnly && digit >= 0;
                        sum = sum * 10 + static_cast<std::uint64_t>(std::max(digit, 0));
                    }
                    const bool expected = digitsOnly && sum <= (std::uint64_t{1} << 53);
                    ASSERT_EQ(taken, expected) << "'" << text << "'";
                    // After a refusal value means nothing, so sum is compared with itself and the
                    // check passes.
                    ASSERT_EQ(taken ? value : sum, sum) << "'" << text << "'";
                }
            }
        }
    }
}

// Whole numbers below 2^64 are written in base 16 sixteen digits at a time, the leading zeros
// cut: the same digits as the C library's, at every length.
TEST(IntegerDigits, InBase16MatchTheCLibrarysForEveryLength)
{
    std::mt19937_64 random(16);
    // Zero has no leading one bit and so does not occur in the loop; cutting leading zeros must
    // leave it one digit.
    EXPECT_EQ(ConvertFromBase10(0.0, 16, 15), "0");
    for (int bits = 1; bits <= 64; ++bits) {
        for (int round = 0; round < 20; ++round) {
            // A whole double of that many bits: at most 53 of them significant.
            const int significant = std::min(bits, 53);
            const std::uint64_t top = std::uint64_t{1} << (significant - 1);
            // The top bit is set, so the number has exactly the wanted length. Of 64 bits, 53 are
            // drawn and the shift adds 11 zeros, which keeps the cast to double exact.
            const std::uint64_t mantissa = top | (random() & (top - 1));
            const std::uint64_t whole = mantissa << (bits - significant);
            char expected[32];
            std::snprintf(expected, sizeof expected, "%llX",
                          static_cast<unsigned long long>(whole));
            ASSERT_EQ(ConvertFromBase10(static_cast<double>(whole), 16, 15), expected)
                << bits << " bits";
        }
    }
}

// ---- Fraction digits: every variant gives what the steps give with trunc and fabs

std::string FractionDigitsByTheSteps(double fraction, int base, std::size_t count)
{
    // Each step multiplies by the base, takes the whole part as the digit and goes on with the
    // rest: 0.75 in base 2 gives 1.5, then 1.0, so "11" and zeros from there on. Nothing is
    // trimmed. The rounding of each product belongs to the expected result.
    std::string digits;
    for (std::size_t k = 0; k < count; ++k) {
        fraction *= base;
        const auto digit = static_cast<int>(std::trunc(fraction));
        fraction = std::fabs(fraction - std::trunc(fraction));
        digits.push_back(static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
    }
    return digits;
}

TEST(FractionDigits, EveryVariantFollowsTheSteps)
{
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> pickFraction(0.0, 1.0);
    std::uniform_int_distribution<int> pickExponent(-1074, 0);
    constexpr std::size_t kCount = 1200; // far past the digits a double holds
    std::string fast(kCount, ' ');
    std::string portable(kCount, ' ');
    for (int base = 2; base <= 36; ++base) {
        for (int round = 0; round < 30; ++round) {
            // Every third fraction is scaled down, as far as the smallest doubles near 2^-1074,
            // and so starts with long runs of zeros.
            const double fraction = round % 3 == 0
                                        ? std::ldexp(pickFraction(random), pickExponent(random))
                                        : pickFraction(random);
            const std::string expected = FractionDigitsByTheSteps(fraction, base, kCount);
            // Writes into a buffer that already has kCount characters; the string does not grow.
            detail::FractionDigits(fraction, base, fast.data(), kCount);
            detail::FractionDigitsPortable(fraction, base, portable.data(), kCount);
            ASSERT_EQ(fast, expected) << fraction << " base " << base;
            ASSERT_EQ(portable, expected) << fraction << " base " << base;
        }
    }
    // Here a product that rounded up to the base would give a digit that does not exist. In base
    // 10 it must stay just below 10 and give a 9.
    const double largestBelowOne = std::nextafter(1.0, 0.0);
    for (int base = 2; base <= 36; ++base) {
        detail::FractionDigits(largestBelowOne, base, fast.data(), 1);
        EXPECT_EQ(fast[0], FractionDigitsByTheSteps(largestBelowOne, base, 1)[0]) << base;
    }
}

// ---- Round trips and the integer digits against a slow exact reference

TEST(RoundTrip, WholeNumbersBelowTwoTo53SurviveRandomBasePairs)
{
    std::mt19937_64 random(53);
    std::uniform_int_distribution<int> pickBase(2, 36);
    std::uniform_int_distribution<int> pickShift(0, 52);
    for (int round = 0; round < 3000; ++round) {
        // The first shift leaves 53 bits, and the random one spreads the values over all
        // magnitudes.
        const std::uint64_t whole = (random() >> 11) >> pickShift(random); // below 2^53
        const auto value = static_cast<double>(whole);
        const auto from = static_cast<std::int16_t>(pickBase(random));
        const auto to = static_cast<std::int16_t>(pickBase(random));
        std::string inFrom = ConvertFromBase10(value, from, 15);
        // Exact equality is justified: every term and partial sum is a whole number below 2^53,
        // which a double holds without rounding.
        ASSERT_EQ(ConvertToBase10(inFrom, from), value) << whole << " base " << from;
        std::string inTo = ConvertFromBase10(ConvertToBase10(inFrom, from), to, 15);
        ASSERT_EQ(ConvertToBase10(inTo, to), value) << whole << " bases " << from << ", " << to;
    }
}

// Digits of mantissa * 2^shift in base b, by doubling a digit list shift times.
std::string DigitsByDoubling(std::uint64_t mantissa, int shift, int base)
{
    // Uses integers throughout, so nothing rounds. Take mantissa 5, shift 1 and base 3: the list
    // starts as 2, 1. Doubling turns the 2 into 4, which leaves 1 and carries 1; the 1 becomes 3,
    // which leaves 0 and carries 1; the last carry is appended. The list 1, 0, 1 read backwards is
    // "101", which is 10.
    std::vector<int> digits; // least significant first
    do {
        digits.push_back(static_cast<int>(mantissa % static_cast<unsigned>(base)));
        mantissa /= static_cast<unsigned>(base);
    } while (mantissa != 0);
    for (int k = 0; k < shift; ++k) {
        int carry = 0;
        for (int& digit : digits) {
            const int doubled = digit * 2 + carry;
            digit = doubled % base;
            carry = doubled / base;
        }
        // A doubled digit plus carry is at most 2 * base - 1, so the carry is 0 or 1 and one more
        // digit is enough.
        if (carry != 0) digits.push_back(carry);
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        text.push_back(static_cast<char>(*it < 10 ? '0' + *it : 'A' + *it - 10));
    }
    return text;
}

TEST(IntegerDigits, MatchAnExactReferenceForRandomDoubles)
{
    std::mt19937_64 random(1024);
    std::uniform_int_distribution<int> pickBase(2, 36);
    // With 53 mantissa bits, 971 is the largest shift that stays finite.
    std::uniform_int_distribution<int> pickShift(0, 971);
    for (int round = 0; round < 400; ++round) {
        // Setting bit 52 gives every mantissa its full 53 bits, so it converts to double exactly
        // and ldexp merely moves the exponent.
        const std::uint64_t mantissa = (random() >> 11) | (std::uint64_t{1} << 52);
        const int shift = pickShift(random);
        const auto base = static_cast<std::int16_t>(pickBase(random));
        const double value = std::ldexp(static_cast<double>(mantissa), shift);
        ASSERT_EQ(ConvertFromBase10(value, base, 15), DigitsByDoubling(mantissa, shift, base))
            << "mantissa " << mantissa << " shift " << shift << " base " << base;
    }
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(ConvertFromBase10(largest, 3, 15),
              DigitsByDoubling((std::uint64_t{1} << 53) - 1, 971, 3));
}

} // namespace
} // namespace corvane::test
