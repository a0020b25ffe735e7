/*
 * Checks four ways of getting a number: rounding a double to a 16- or 32-bit integer, converting a
 * whole text to a double or a 16-bit integer, and reading the number a text begins with. The cases
 * stand in tables, where a row holds a name, an input and the expected result or failure, and a
 * parameterised test runs once per row. The strict text conversion fails with a message where the
 * lenient one stops reading and keeps what it has, so similar texts appear in both sets with
 * different results. The lenient table also runs through the reader that takes its text in pieces.
 * The last two tests use very long texts, for rounding that depends on a far digit and for sheer
 * size.
 */
#include "case_name.h"
#include "fails_with.h"
#include "failure.h"
#include "numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace corvane::test {
namespace {

// Used as an input alone: a NaN equals nothing, not even itself, so EXPECT_EQ could not check for
// it as a result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The names become part of gtest's test names, so they hold letters and digits only and differ
// within a table.
struct RoundRow {
    std::string name;
    double value;
    std::optional<std::int32_t> rounded; // nothing: the conversion fails
};

// One fixture per integer width; both run the same check.
template <std::int32_t (*Round)(double), const char* OutOfRange>
class RoundTest : public testing::TestWithParam<RoundRow> {
protected:
    // Round and OutOfRange are template arguments and GetParam() is static, so the lambda below
    // needs no capture.
    void Check() const
    {
        // Asks whether a result is expected, not whether it is non-zero: the row BelowHalf expects
        // 0 and still takes this branch.
        if (GetParam().rounded) {
            EXPECT_EQ(Round(GetParam().value), *GetParam().rounded);
        } else {
            EXPECT_THAT([] { Round(GetParam().value); }, FailsWith(OutOfRange));
        }
    }
};

// A function pointer used as a template argument must match the parameter's type exactly, so this
// wrapper returns the 16-bit result as std::int32_t. RoundToInt32 fits as it is.
std::int32_t Round16(double x) { return RoundToInt16(x); }
// Named arrays, because a string literal cannot be a template argument while an array with static
// storage can.
constexpr char kOutside16[] = "value outside the 16-bit integer range";
constexpr char kOutside32[] = "value outside the 32-bit integer range";
using RoundToInt16Test = RoundTest<Round16, kOutside16>;
using RoundToInt32Test = RoundTest<RoundToInt32, kOutside32>;

TEST_P(RoundToInt16Test, RoundsTiesToEvenOrFails) { Check(); }
TEST_P(RoundToInt32Test, RoundsTiesToEvenOrFails) { Check(); }

// The range applies to the rounded value, not to the input: 32767.4 becomes 32767 and fits,
// 32767.5 is a tie that goes to the even 32768 and fails, and -32768.5 goes to the even -32768 and
// fits. BelowHalf is the largest double under 0.5; adding 0.5 and cutting off the fraction would
// make it 1, since that sum itself rounds up to 1.0.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToInt16Test,
    testing::Values(
        RoundRow{"TieDown", 2.5, 2}, RoundRow{"TieUp", 3.5, 4}, RoundRow{"NegativeTie", -2.5, -2},
        RoundRow{"NegativeTieAway", -3.5, -4}, RoundRow{"BelowHalf", 0.49999999999999994, 0},
        RoundRow{"AboveHalf", 1.5000000000000002, 2}, RoundRow{"NegativeZero", -0.0, 0},
        RoundRow{"Largest", 32767.4, 32767}, RoundRow{"RoundsPastLargest", 32767.5, std::nullopt},
        RoundRow{"Smallest", -32768.5, -32768}, RoundRow{"BelowSmallest", -32769.0, std::nullopt},
        RoundRow{"NotANumber", kNaN, std::nullopt}, RoundRow{"Infinity", kInfinity, std::nullopt},
        RoundRow{"MinusInfinity", -kInfinity, std::nullopt}),
    RowName());

// The same edges for 32 bits; a double holds these halves exactly, so they are true ties. The
// smallest value is written as a difference because 2147483648, without its sign, does not fit a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(Values, RoundToInt32Test,
                         testing::Values(RoundRow{"TieDown", 2.5, 2}, RoundRow{"TieUp", -1.5, -2},
                                         RoundRow{"Largest", 2147483647.4, 2147483647},
                                         RoundRow{"RoundsPastLargest", 2147483647.5, std::nullopt},
                                         RoundRow{"Smallest", -2147483648.5, -2147483647 - 1},
                                         RoundRow{"Huge", 1e300, std::nullopt},
                                         RoundRow{"NotANumber", kNaN, std::nullopt}),
                         RowName());

// The decimal sign comes first, the grouping sign second: 1234.5 is "1,234.5" in kPoint and
// "1.234,5" in kComma.
const NumberFormat kPoint{'.', ','};
const NumberFormat kComma{',', '.'};

// A row sets either value or failure; rows with a value leave the message at its empty default.
struct TextRow {
    std::string name;
    std::string text;
    NumberFormat format;
    std::optional<double> value; // nothing: the conversion fails
    std::string failure = {};    // then with this message
};

class NumberTextToDoubleTest : public testing::TestWithParam<TextRow> {};

TEST_P(NumberTextToDoubleTest, ReadsTheNumberOrFails)
{
    const TextRow& row = GetParam();
    if (row.value) {
        const double value = NumberTextToDouble(row.text, row.format);
        EXPECT_EQ(value, *row.value);
        // 0.0 and -0.0 compare equal, so the sign is checked apart. Without this the row MinusZero
        // would also pass with a plain 0.0.
        EXPECT_EQ(std::signbit(value), std::signbit(*row.value));
    } else {
        EXPECT_THAT([&] { NumberTextToDouble(row.text, row.format); }, FailsWith(row.failure));
    }
}

// A result too small for a double is 0 and no failure, as 1e-400 shows. The exponents of 23 digits
// fit no built-in integer, so they must not wrap round while being read, and a zero before such an
// exponent stays 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTextToDoubleTest,
    testing::Values(
        TextRow{"Point", "3.7", kPoint, 3.7}, TextRow{"Comma", "3,7", kComma, 3.7},
        TextRow{"PointGroups", "1,234,567.25", kPoint, 1234567.25},
        TextRow{"CommaGroups", "1.234,5", kComma, 1234.5},
        TextRow{"Blanks", " \t-12 \t", kPoint, -12.0}, TextRow{"Plus", "+5", kPoint, 5.0},
        TextRow{"NoIntegerDigits", ".5", kPoint, 0.5},
        TextRow{"NoFractionDigits", "5.", kPoint, 5.0}, TextRow{"Exponent", "1e3", kPoint, 1000.0},
        TextRow{"NegativeExponent", "25E-1", kPoint, 2.5},
        TextRow{"CommaExponent", "2,5e+2", kComma, 250.0}, TextRow{"MinusZero", "-0", kPoint, -0.0},
        TextRow{"Underflow", "1e-400", kPoint, 0.0},
        TextRow{"LeadingZeros", "000123.000", kPoint, 123.0},
        TextRow{"SmallFraction", "0.000000000000000000001", kPoint, 1e-21},
        TextRow{"Largest", "1.7976931348623157e308", kPoint, std::numeric_limits<double>::max()},
        TextRow{"SmallestSubnormal", "4.9406564584124654e-324", kPoint, 0x1p-1074},
        TextRow{"HugeExponentOfZero", "0e99999999999999999999999", kPoint, 0.0},
        TextRow{"HugeNegativeExponent", "1e-99999999999999999999999", kPoint, 0.0}),
    RowName());

// Text of blanks alone counts as empty and gets this message; other text that does not form a
// number gets the next one.
const std::string kNoNumber = "empty text where a number is required";
const std::string kNotANumber = "text is not a number";
const std::string kBeyondDouble = "number beyond the double range";

// A grouping sign needs a digit before it, so ",5" and "1,,000" fail. Forms that the C library's
// strtod accepts, "0x10", "inf" and "nan", are refused here. JustPastLargest lies more than half a
// step above the largest double and so rounds out of the range, and LongOverflow gets there
// through its 401 digits without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Failures, NumberTextToDoubleTest,
    testing::Values(
        TextRow{"Empty", "", kPoint, std::nullopt, kNoNumber},
        TextRow{"OnlyBlanks", "  \t", kPoint, std::nullopt, kNoNumber},
        TextRow{"Letters", "abc", kPoint, std::nullopt, kNotANumber},
        TextRow{"TrailingLetters", "12abc", kPoint, std::nullopt, kNotANumber},
        TextRow{"InnerBlank", "1 2", kPoint, std::nullopt, kNotANumber},
        TextRow{"TwoSigns", "--1", kPoint, std::nullopt, kNotANumber},
        TextRow{"OnlyPoint", ".", kPoint, std::nullopt, kNotANumber},
        TextRow{"OnlySign", "-", kPoint, std::nullopt, kNotANumber},
        TextRow{"LeadingGroup", ",5", kPoint, std::nullopt, kNotANumber},
        TextRow{"DoubleGroup", "1,,000", kPoint, std::nullopt, kNotANumber},
        TextRow{"SecondDecimalComma", "3,7,1", kComma, std::nullopt, kNotANumber},
        TextRow{"ExponentWithoutDigits", "1e", kPoint, std::nullopt, kNotANumber},
        TextRow{"ExponentSignWithoutDigits", "1e+", kPoint, std::nullopt, kNotANumber},
        TextRow{"Hexadecimal", "0x10", kPoint, std::nullopt, kNotANumber},
        TextRow{"Overflow", "1e309", kPoint, std::nullopt, kBeyondDouble},
        TextRow{"JustPastLargest", "1.7976931348623159e308", kPoint, std::nullopt, kBeyondDouble},
        TextRow{"LongOverflow", "1" + std::string(400, '0'), kPoint, std::nullopt, kBeyondDouble},
        TextRow{"HugeExponent", "1e99999999999999999999999", kPoint, std::nullopt, kBeyondDouble},
        TextRow{"Infinity", "inf", kPoint, std::nullopt, kNotANumber},
        TextRow{"NotANumber", "nan", kPoint, std::nullopt, kNotANumber}),
    RowName());

// Text goes through both sets of rules: 16.5 is a tie that goes to the even 16, 32768 is one too
// many, and empty text fails with the message of the text conversion, not with that of the range.
TEST(NumberTextToInt16, RoundsAndChecksTheRange)
{
    EXPECT_EQ(NumberTextToInt16("16", kPoint), 16);
    EXPECT_EQ(NumberTextToInt16("16.5", kPoint), 16);
    EXPECT_EQ(NumberTextToInt16("-32768", kPoint), -32768);
    EXPECT_THAT([] { NumberTextToInt16("32768", kPoint); }, FailsWith(kOutside16));
    EXPECT_THAT([] { NumberTextToInt16("", kPoint); }, FailsWith(kNoNumber));
}

// There is no failure field, since this reading gives a number for whatever text it gets.
struct LeadingRow {
    std::string name;
    std::string text;
    double value;
};

// Two tests share this fixture, so a new row in the table is read both whole and in pieces.
class ReadLeadingNumberTest : public testing::TestWithParam<LeadingRow> {};

TEST_P(ReadLeadingNumberTest, ReadsTheLeadingNumber)
{
    const double value = ReadLeadingNumber(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
}

// Blanks, tabs and line feeds are skipped even inside a number, so "1 2\t3\n4" is 1234, while a
// carriage return ends it. The comma ends it too, whatever the format elsewhere. An exponent
// without digits is dropped, leaving 1 for "1e+x", and overflow gives an infinity where the strict
// conversion fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLeadingNumberTest,
    testing::Values(
        LeadingRow{"TrailingLetters", "12abc", 12.0},
        LeadingRow{"BlankInExponent", " 1 e3", 1000.0}, LeadingRow{"CommaStops", "1,000", 1.0},
        LeadingRow{"NoNumber", "abc", 0.0}, LeadingRow{"Empty", "", 0.0},
        LeadingRow{"Minus", "-5", -5.0}, LeadingRow{"BlankAfterSign", "- 5", -5.0},
        LeadingRow{"Plus", "+5", 5.0}, LeadingRow{"SkippedWhitespace", "\t\n 7", 7.0},
        LeadingRow{"BlanksBetweenDigits", "1 2\t3\n4", 1234.0},
        LeadingRow{"SecondPointStops", "3.5.5", 3.5}, LeadingRow{"PointAlways", "3,5", 3.0},
        LeadingRow{"ExponentWithoutDigits", "1e", 1.0},
        LeadingRow{"ExponentSignWithoutDigits", "1e+x", 1.0},
        LeadingRow{"NegativeExponent", "2E-1", 0.2}, LeadingRow{"NoIntegerDigits", ".5", 0.5},
        LeadingRow{"MinusFraction", "-.5", -0.5}, LeadingRow{"OnlyPoint", ".", 0.0},
        LeadingRow{"OnlySign", "-", 0.0}, LeadingRow{"TwoSigns", "+-5", 0.0},
        LeadingRow{"CarriageReturnStops", "\r5", 0.0}, LeadingRow{"Overflow", "1e999", kInfinity},
        LeadingRow{"NegativeOverflow", "-1e999", -kInfinity},
        LeadingRow{"Underflow", "1e-999", 0.0}),
    RowName());

// A line too long to hold is read in pieces: wherever the pieces are cut, the number is
// the whole text's.
TEST_P(ReadLeadingNumberTest, InPiecesGivesTheSameNumber)
{
    const std::string& text = GetParam().text;
    // The cut runs up to and including the size, so that the first and the last piece are each
    // empty once. For " 1 e3" a cut after the e means that the reader has to remember an
    // unfinished exponent between two calls.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        LeadingNumberReader reader;
        reader.Add(std::string_view(text).substr(0, cut));
        reader.Add(std::string_view(text).substr(cut));
        ASSERT_EQ(reader.Value(), GetParam().value) << "cut at " << cut;
    }
}

// Past a few hundred significant digits only whether a later one is not 0 can still change
// the double: here the first 54 digits are 1 + 2^-53, exactly halfway between two doubles.
TEST(LongNumbers, DigitsFarBeyondTheDoubleStillRound)
{
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    const std::string zeros(2000, '0');
    // The upper neighbour of 1.0, that is 1 + 2^-52.
    const double above = std::nextafter(1.0, 2.0);
    EXPECT_EQ(ReadLeadingNumber(halfway), 1.0); // the tie goes to the even neighbour
    EXPECT_EQ(ReadLeadingNumber(halfway + zeros), 1.0);
    EXPECT_EQ(ReadLeadingNumber(halfway + zeros + "1"), above);
    EXPECT_EQ(ReadLeadingNumber(halfway + zeros + "1" + zeros), above);
    EXPECT_EQ(NumberTextToDouble(halfway + zeros + "1", kPoint), above);
    EXPECT_EQ(NumberTextToDouble(halfway + zeros, kPoint), 1.0);
    EXPECT_EQ(ReadLeadingNumber("1" + zeros + "e-2000"), 1.0); // zeros still count as places
    // In pieces, cut within the digits kept, at their end and beyond, and within the zeros
    // that lead a fraction.
    const std::string text = halfway + zeros + "1" + zeros;
    const std::string fraction = "0." + zeros + "1e2001";
    // halfway has 55 characters with its point, so the late 1 stands at index 2055: a cut at 2055
    // puts it first in the second piece, a cut at 2056 last in the first.
    for (const std::size_t cut : {1, 2, 54, 799, 800, 801, 2055, 2056, 2057, 3000}) {
        LeadingNumberReader reader;
        reader.Add(std::string_view(text).substr(0, cut));
        reader.Add(std::string_view(text).substr(cut));
        EXPECT_EQ(reader.Value(), above) << "cut at " << cut;
        // fraction has 2008 characters, fewer than the largest cuts, and substr() throws when it
        // starts past the end. Those cuts become 2008 and leave the second piece empty.
        const std::size_t fractionCut = std::min(cut, fraction.size());
        LeadingNumberReader fractionReader;
        fractionReader.Add(std::string_view(fraction).substr(0, fractionCut));
        fractionReader.Add(std::string_view(fraction).substr(fractionCut));
        EXPECT_EQ(fractionReader.Value(), 1.0) << "cut at " << cut;
    }
}

// Texts of two million characters, built only when the test runs.
TEST(LongTexts, AreReadInOneSweep)
{
    // Nothing here measures time; work that grew with the square of the length would show as a
    // test that hardly ends.
    const std::string zeros = std::string(2000000, '0');
    EXPECT_EQ(NumberTextToDouble("0." + zeros + "1e2000001", kPoint), 1.0);
    EXPECT_THAT([] { NumberTextToDouble(std::string(2000000, '1'), kPoint); },
                FailsWith(kBeyondDouble));
    EXPECT_EQ(ReadLeadingNumber(std::string(2000000, '1')), kInfinity);
    EXPECT_EQ(ReadLeadingNumber(std::string(2000000, ' ') + "42"), 42.0);
    EXPECT_EQ(ReadLeadingNumber("0." + zeros + "1"), 0.0);
    // Two million nines are 10^2000000 - 1; scaled down by the exponent that is just under 1, far
    // closer to 1.0 than to the double below it.
    EXPECT_EQ(ReadLeadingNumber(std::string(2000000, '9') + "e-2000000"), 1.0);
    std::string alternation;
    // A million zeros, each followed by a blank, so that skipping blanks and leading zeros
    // alternates all the way to the 7.
    for (int k = 0; k < 1000000; ++k) alternation += "0 ";
    EXPECT_EQ(ReadLeadingNumber(alternation + "7"), 7.0);
    EXPECT_EQ(ReadLeadingNumber(std::string(2000000, '.')), 0.0);
    EXPECT_EQ(ReadLeadingNumber("1e" + std::string(2000000, '9')), kInfinity);
}

} // namespace
} // namespace corvane::test
