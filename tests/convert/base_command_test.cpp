/*
 * Checks the command layer over the base converter: the text it gives, the reason it fails with
 * and the blanks it strips. One table of rows drives three tests, which run a row through a direct
 * call, through AppendOutput with the whole input and through AppendOutput with the input cut in
 * two, so a new row has to hold in all three. Separate tests cover the length limit, the number
 * format, the upper-case table, exhausted memory and the digit count read from an entry.
 */
#include "base_command.h"

#include "case_name.h"
#include "no_memory_left.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <new>
#include <optional>
#include <string>

namespace corvane::test {
namespace {

// Rows are filled by position, so the order of the fields matters. The text "Error" counts as an
// output, not as a failure: such a row has an empty reason.
struct CommandRow {
    std::string name;
    std::string input;
    std::string from;
    std::string to;
    std::int16_t digits;
    std::string trimmed;
    std::string output; // the output box; empty when the command fails
    std::string reason; // what failed, when it fails
};

class RunBaseConvertTest : public testing::TestWithParam<CommandRow> {};

TEST_P(RunBaseConvertTest, GivesTheOutcome)
{
    const CommandRow& row = GetParam();
    const BaseConvertOutcome outcome = RunBaseConvert(row.input, row.from, row.to, row.digits);
    EXPECT_EQ(outcome.trimmedInput, row.trimmed);
    // The edit of the input box takes blanks from its ends and leaves the trimmed text.
    const std::size_t leading = outcome.leadingBlanks;
    const std::size_t trailing = outcome.trailingBlanks;
    // Guards the lines below, where larger counts would make the unsigned subtractions wrap. For
    // an input of three blanks the counts must add up to exactly 3, so no blank may count at both
    // ends.
    ASSERT_LE(leading + trailing, row.input.size());
    EXPECT_EQ(row.input.substr(0, leading), std::string(leading, ' '));
    EXPECT_EQ(row.input.substr(row.input.size() - trailing), std::string(trailing, ' '));
    EXPECT_EQ(row.input.substr(leading, row.input.size() - leading - trailing), row.trimmed);
    EXPECT_EQ(outcome.failed, !row.reason.empty());
    EXPECT_EQ(outcome.failureReason, row.reason);
    if (!outcome.failed) {
        EXPECT_EQ(outcome.output, row.output);
    }
}

// The command line's form of the command: the same output, appended after what the buffer
// held, and nothing at all for the failure branch.
TEST_P(RunBaseConvertTest, AppendOutputAppendsTheSameOutput)
{
    const CommandRow& row = GetParam();
    // Rows with an unusable base text come through here too, so building the command has to
    // succeed; the bad base shows up as the InputError answer.
    BaseConvertCommand command(row.from, row.to, row.digits);
    std::string out = "before\n";
    const std::optional<Answer> answer = command.AppendOutput(row.input, true, out);
    ASSERT_TRUE(answer.has_value());
    if (!row.reason.empty()) {
        EXPECT_EQ(answer, Answer::InputError);
        EXPECT_EQ(out, "before\n");
    } else {
        EXPECT_EQ(answer, row.output == "Error" ? Answer::Error : Answer::Result);
        EXPECT_EQ(out, "before\n" + row.output);
    }
}

// A line too long to hold comes in pieces; cut anywhere, it gives the whole input's output.
TEST_P(RunBaseConvertTest, InPiecesGivesTheSameOutput)
{
    const CommandRow& row = GetParam();
    const std::string_view input = row.input;
    BaseConvertCommand command(row.from, row.to, row.digits);
    // Inputs of up to 64 characters are cut at every position. Longer ones get a few cuts: 40000
    // characters give a step of 8001 and cuts at 0, 8001, 16002, 24003 and 32004.
    const std::size_t step = input.size() > 64 ? input.size() / 5 + 1 : 1;
    // Both ends count as cuts, so an empty first piece and an empty last piece are tried too. One
    // command serves all the cuts: after a last piece it must have dropped the text it held, or
    // the next round would see it.
    for (std::size_t cut = 0; cut <= input.size(); cut += step) {
        std::string out;
        ASSERT_FALSE(command.AppendOutput(input.substr(0, cut), false, out));
        ASSERT_TRUE(command.AppendOutput(input.substr(cut), true, out));
        ASSERT_EQ(out, row.output) << "cut at " << cut;
    }
}

// The longest text that can be parsed at all has 65534 characters: 32766 before the point
// and 32767 after it. Here the parse rejects its last integer digit, so it shows "Error"; one
// character more fails for the length, and blanks around it change nothing.
TEST(BaseConvertCommand, InPiecesKeepsEverythingUpToTheLongestNumeral)
{
    const std::string longest = std::string(32766, 'Z') + "." + std::string(32767, '1');
    BaseConvertCommand command("10", "10", 15);
    // Feeds the texts as pieces of one input and returns what was appended, which is empty for a
    // failure. For three texts left counts down 2, 1, 0, so the last piece alone is marked as
    // final.
    const auto outputOf = [&](std::initializer_list<std::string> texts) {
        std::string out;
        std::size_t left = texts.size();
        for (const std::string& text : texts) command.AppendOutput(text, --left == 0, out);
        return out;
    };
    // More blanks than the longest numeral has characters, so the cases below pass only if blanks
    // at the ends do not count towards the length limit.
    const std::string blanks(100000, ' ');
    EXPECT_EQ(outputOf({longest}), "Error");
    EXPECT_EQ(outputOf({blanks, longest, blanks, blanks}), "Error");
    EXPECT_EQ(outputOf({blanks + longest.substr(0, 40000), longest.substr(40000) + blanks}),
              "Error");
    EXPECT_EQ(outputOf({longest, "1"}), "");
    // Blanks after a numeral cannot be dropped for good when they arrive: the "1" behind them
    // turns them into inner blanks, and the text is then too long.
    EXPECT_EQ(outputOf({longest, blanks, "1"}), "");
    EXPECT_EQ(outputOf({blanks, "ff", blanks, blanks}), "Error"); // ff in base 10
    EXPECT_EQ(outputOf({blanks, "12", blanks, blanks}), "12");
    EXPECT_EQ(outputOf({blanks}), "");
    EXPECT_EQ(RunBaseConvert(longest, "10", "10", 15).output, "Error");
    EXPECT_TRUE(RunBaseConvert(longest + "1", "10", "10", 15).failed);
}

const std::string kNoNumber = "empty text where a number is required";

// In these rows a value of 0 shows as "Error" except for the input "0" itself, so "00" and "0.0"
// do not give "0". Zeros309 needs powers up to 10^308, which a double still holds, so the parse
// gets through and the outcome is "Error" and not a failure.
INSTANTIATE_TEST_SUITE_P(
    Results, RunBaseConvertTest,
    testing::Values(CommandRow{"HexToDecimal", "ff.8", "16", "10", 15, "ff.8", "255.5", ""},
                    CommandRow{"SpacesTrimmedCaseKept", "  ff  ", "16", "10", 15, "ff", "255", ""},
                    CommandRow{"Zero", "0", "7", "23", 15, "0", "0", ""},
                    CommandRow{"DoubleZeroIsError", "00", "10", "10", 15, "00", "Error", ""},
                    CommandRow{"ZeroFractionIsError", "0.0", "10", "2", 15, "0.0", "Error", ""},
                    CommandRow{"DigitOutsideBase", "2", "2", "10", 15, "2", "Error", ""},
                    CommandRow{"CommaIsNoDigit", "1,5", "10", "10", 15, "1,5", "Error", ""},
                    CommandRow{"MinusIsNoDigit", "-5", "10", "10", 15, "-5", "Error", ""},
                    CommandRow{"InnerBlankIsNoDigit", " 1 2 ", "10", "10", 15, "1 2", "Error", ""},
                    CommandRow{"TabsStay", "\tff ", "16", "10", 15, "\tff", "Error", ""},
                    CommandRow{"LineFeedsStay", "ff\n", "16", "10", 15, "ff\n", "Error", ""},
                    CommandRow{"DigitsSetting", "0.75", "10", "2", 1, "0.75", "0.1", ""},
                    CommandRow{"LongestFraction", "0.1", "2", "10", 32767, "0.1", "0.5", ""},
                    CommandRow{"BaseTextWithBlanks", "ZZ", " 36 ", "10", 15, "ZZ", "1295", ""},
                    CommandRow{"TwoTo64Exact", "10000000000000000", "16", "10", 15,
                               "10000000000000000", "18446744073709551616", ""},
                    CommandRow{"Zeros309", std::string(309, '0'), "10", "10", 15,
                               std::string(309, '0'), "Error", ""}),
    RowName());

// The source base is read before the numeral and the target base after it: "12." without a source
// base fails for the missing number, without a target base for the missing fraction digits.
// Zeros310 needs 10^309, beyond a double, although its digits are all zero. Target base 40000
// fails for the 16-bit range before the limits 2 to 36 matter.
INSTANTIATE_TEST_SUITE_P(
    Failures, RunBaseConvertTest,
    testing::Values(
        CommandRow{"NoSourceBase", "  12  ", "", "10", 15, "12", "", kNoNumber},
        CommandRow{"SourceBaseBeforeParse", "12.", "", "10", 15, "12.", "", kNoNumber},
        CommandRow{"NoTargetBaseAfterParse", "12.", "10", "", 15, "12.", "",
                   "no fraction digits after the point"},
        CommandRow{"NoTargetBase", "12", "10", "", 15, "12", "", kNoNumber},
        CommandRow{"OnlySpaces", "   ", "10", "10", 15, "", "", "no integer digits"},
        CommandRow{"FortyThousandDigits", std::string(40000, '1'), "10", "10", 15,
                   std::string(40000, '1'), "", "numeral too long for its split position"},
        CommandRow{"Zeros310", std::string(310, '0'), "10", "10", 15, std::string(310, '0'), "",
                   "power of the base exceeds the double range"},
        CommandRow{"SourceBaseNotANumber", "1", "abc", "10", 15, "1", "", "text is not a number"},
        CommandRow{"SourceBaseOne", "0", "1", "10", 15, "0", "", "base outside 2 to 36"},
        CommandRow{"TargetBase37", "0", "10", "37", 15, "0", "", "base outside 2 to 36"},
        CommandRow{"TargetBaseOutside16Bits", "0", "10", "40000", 15, "0", "",
                   "value outside the 16-bit integer range"}),
    RowName());

TEST(RunBaseConvert, ZeroShowsZeroForEveryBasePair)
{
    for (int from = 2; from <= 36; ++from) {
        for (int to = 2; to <= 36; ++to) {
            const auto outcome =
                RunBaseConvert("0", std::to_string(from), std::to_string(to), kDefaultDecimals);
            ASSERT_FALSE(outcome.failed);
            ASSERT_EQ(outcome.output, "0") << from << " to " << to;
        }
    }
}

TEST(RunBaseConvert, ReadsBaseTextsByTheGivenConventions)
{
    // The first mark splits off the fraction and the second groups digits. So "16,0" is base 16
    // and ff gives 15 * 16 + 15 = 255, while the point in "16.0" is passed over and the base comes
    // out above 36.
    const NumberFormat comma{',', '.'};
    EXPECT_EQ(RunBaseConvert("ff", "16,0", "10", 15, comma).output, "255");
    EXPECT_TRUE(RunBaseConvert("ff", "16.0", "10", 15, comma).failed); // 160
}

TEST(RunBaseConvert, UpperCasesByTheGivenTable)
{
    UpperCaseTable table = DefaultUpperCase();
    table[static_cast<unsigned char>('!')] = 'F'; // a locale's own upper case
    EXPECT_EQ(RunBaseConvert("!!", "16", "10", 15, {}, table).output, "255");
}

// Memory that runs out is no failure of the input: the command takes no failure branch,
// and leaves the output as it was.
TEST(BaseConvertCommand, RunningOutOfMemoryIsNoInputError)
{
    const std::string input(std::size_t{16} << 20, '1'); // its copy takes 16 MiB
    std::string out(std::size_t{16} << 20, 'x');         // growing it takes twice that
    // Gives up spare capacity, so that the append below has to allocate.
    out.shrink_to_fit();
    // A tenth does not end in base 3, so this command has 32767 fraction digits to write.
    BaseConvertCommand command("10", "3", 32767);
    // Comes after the strings and the command, which need memory themselves.
    const NoMemoryLeft noMemory;
    if (!noMemory.Active()) GTEST_SKIP() << "the address space cannot be limited";
    EXPECT_THROW(RunBaseConvert(input, "10", "10", 15), std::bad_alloc);
    EXPECT_THROW(command.AppendOutput("0.1", true, out), std::bad_alloc);
    EXPECT_EQ(out.size(), std::size_t{16} << 20);
}

struct PrecisionRow {
    std::string name;
    std::string entry;
    NumberFormat format;
    std::int16_t digits;
};

class PrecisionFromEntryTest : public testing::TestWithParam<PrecisionRow> {};

TEST_P(PrecisionFromEntryTest, GivesTheDigitCount)
{
    EXPECT_EQ(PrecisionFromEntry(GetParam().entry, GetParam().format), GetParam().digits);
}

const NumberFormat kPoint{'.', ','};
const NumberFormat kComma{',', '.'};

// The entry is rounded down first and loses its sign after that: -3.2 becomes -4 and then 4. A
// result of 0, a text that is no number or a count above 32767 gives the default 15; -32767.5 goes
// down to -32768, whose size no longer fits. With the point as group mark "3.7" reads as 37, so
// groups need not have three digits.
INSTANTIATE_TEST_SUITE_P(Entries, PrecisionFromEntryTest,
                         testing::Values(PrecisionRow{"Twenty", "20", kPoint, 20},
                                         PrecisionRow{"FractionCut", "3.7", kPoint, 3},
                                         PrecisionRow{"NegativeFloorFirst", "-3.2", kPoint, 4},
                                         PrecisionRow{"NegativeHalf", "-0.5", kPoint, 1},
                                         PrecisionRow{"ZeroGivesDefault", "0", kPoint, 15},
                                         PrecisionRow{"HalfGivesDefault", "0.5", kPoint, 15},
                                         PrecisionRow{"Largest", "32767", kPoint, 32767},
                                         PrecisionRow{"TooLarge", "32768", kPoint, 15},
                                         PrecisionRow{"TooLargeNegative", "-32767.5", kPoint, 15},
                                         PrecisionRow{"NotANumber", "abc", kPoint, 15},
                                         PrecisionRow{"Cancel", "", kPoint, 15},
                                         PrecisionRow{"Blanks", " 20 ", kPoint, 20},
                                         PrecisionRow{"Exponent", "1e3", kPoint, 1000},
                                         PrecisionRow{"Grouped", "1,000", kPoint, 1000},
                                         PrecisionRow{"BeyondDoubleRange", "1e999", kPoint, 15},
                                         PrecisionRow{"CommaFraction", "3,7", kComma, 3},
                                         PrecisionRow{"CommaNegative", "-3,2", kComma, 4},
                                         PrecisionRow{"CommaGroupedPoint", "3.700", kComma, 3700},
                                         PrecisionRow{"CommaLocaleGroups", "3.7", kComma, 37}),
                         RowName());

} // namespace
} // namespace corvane::test
