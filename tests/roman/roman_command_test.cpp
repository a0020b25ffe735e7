/*
 * Runs the conversion command over one table of rows, each with an input, the two notations chosen
 * and the expected result. Every row goes through two tests: RunRomanConvert takes the input
 * whole, and a RomanConvertCommand takes it whole and in two pieces, which must come to the same
 * output. Two further tests stand outside the table: one hands in its own upper-casing table, the
 * other takes the memory away.
 */
#include "roman_command.h"

#include "case_name.h"
#include "no_memory_left.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>

namespace corvane::test {
namespace {

// Filled by position through ToR, ToA and Skipped, so the order of the fields matters. Where ran
// is false, upperInput and output are empty.
struct CommandCase {
    std::string name;
    std::string input;
    std::string from;
    std::string to;
    bool ran;
    std::string upperInput;
    std::string output;
};

class RunRomanConvertTest : public testing::TestWithParam<CommandCase> {};

TEST_P(RunRomanConvertTest, FollowsTheWindowsOrder)
{
    const CommandCase& c = GetParam();
    const RomanConvertOutcome outcome = RunRomanConvert(c.input, c.from, c.to);
    EXPECT_EQ(outcome.ran, c.ran);
    if (c.ran) {
        EXPECT_EQ(outcome.upperInput, c.upperInput);
        EXPECT_EQ(outcome.output, c.output);
        // Upper-casing changed the input from upperFrom to upperTo and nowhere else, and
        // changed the first and the last byte there.
        const std::size_t from = outcome.upperFrom;
        // For "MCMxcIX" the range is 3 to 5. For "x-i-v" it is 0 to 5: unchanged bytes may lie
        // inside, only the two ends must differ. With nothing to change, from equals to and the
        // substr() checks cover the whole input. The ASSERTs come first because substr() throws on
        // a start beyond the end.
        const std::size_t to = outcome.upperTo;
        ASSERT_LE(from, to);
        ASSERT_LE(to, c.input.size());
        EXPECT_EQ(c.input.substr(0, from), c.upperInput.substr(0, from));
        EXPECT_EQ(c.input.substr(to), c.upperInput.substr(to));
        if (from < to) {
            EXPECT_NE(c.input[from], c.upperInput[from]);
            EXPECT_NE(c.input[to - 1], c.upperInput[to - 1]);
        }
    }
}

const std::string A(kNotationArabic);
const std::string R(kNotationRoman);

// The command line's form: the same output, appended, whether the input comes at once or
// cut in two anywhere, as a line too long to hold is read.
TEST_P(RunRomanConvertTest, AppendOutputInPiecesGivesTheSameOutput)
{
    const CommandCase& c = GetParam();
    const std::string_view input = c.input;
    // One command serves all the cuts, so a finished input must leave nothing behind that would
    // show in the next.
    RomanConvertCommand command(c.from, c.to);
    // Inputs of up to 64 bytes are cut at every place, the end included, where the last piece is
    // empty. Longer ones get five cuts, counting 0: the 2,147,490 letters of kLargest give steps
    // of 429,499.
    const std::size_t step = input.size() > 64 ? input.size() / 5 + 1 : 1;
    for (std::size_t cut = 0; cut <= input.size(); cut += step) {
        std::string out = "before";
        std::optional<Answer> answer = command.AppendOutput(input, true, out);
        if (cut > 0) {
            out = "before";
            // A piece that is not the last gives no answer yet.
            ASSERT_FALSE(command.AppendOutput(input.substr(0, cut), false, out));
            answer = command.AppendOutput(input.substr(cut), true, out);
        }
        ASSERT_TRUE(answer.has_value());
        // A row that does not run must add nothing to out, but still has to give an answer at its
        // last piece.
        const std::string output = c.ran ? c.output : "";
        ASSERT_EQ(out, "before" + output) << "cut at " << cut;
        EXPECT_EQ(*answer, output == kErrorMarker ? Answer::Error : Answer::Result);
    }
}

// 2,147,483 thousands and 647 make 2,147,483,647, the largest signed 32-bit number.
const std::string kLargest = std::string(2'147'483, 'M') + "DCXLVII";

CommandCase ToR(std::string name, std::string input, std::string upper, std::string output)
{
    return {std::move(name), std::move(input), A, R, true, std::move(upper), std::move(output)};
}

CommandCase ToA(std::string name, std::string input, std::string upper, std::string output)
{
    return {std::move(name), std::move(input), R, A, true, std::move(upper), std::move(output)};
}

// The input is a good numeral, so only the choice of from and to can keep the command from
// running.
CommandCase Skipped(std::string name, std::string from, std::string to)
{
    return {std::move(name), "mcm", std::move(from), std::move(to), false, "", ""};
}

// Some results follow from rules that are easy to miss. 0.5 rounds to 0, which has no numeral, and
// 2147483647.5 rounds up past the largest number, so both are errors. A smaller letter is
// subtracted only in pairs such as IV or CM: IM is 1 + 1000 and VX is 5 + 10. Other characters
// count for nothing but do part a pair, so "x-i-v" is 10 + 1 + 5, and "hello" is its two Ls. The
// overflow row stands for 2,147,484,000.
INSTANTIATE_TEST_SUITE_P(
    Roman, RunRomanConvertTest,
    testing::Values(
        ToR("a_1999", "1999", "1999", "MCMXCIX"), ToR("a_3999", "3999", "3999", "MMMCMXCIX"),
        ToR("a_4000", "4000", "4000", "MMMM"), ToR("a_blanks", "  42", "  42", "XLII"),
        ToR("a_tab_and_line_feed_inside", "1\t2\n", "1\t2\n", "XII"),
        // Ties go to the even neighbour.
        ToR("a_2_5", "2.5", "2.5", "II"), ToR("a_3_5", "3.5", "3.5", "IV"),
        ToR("a_0_6", "0.6", "0.6", "I"), ToR("a_0_5", "0.5", "0.5", "Error"),
        ToR("a_trailing_letters", "12abc", "12ABC", "XII"), ToR("a_exponent", "1e3", "1E3", "M"),
        ToR("a_comma_ends_number", "1,000", "1,000", "I"), ToR("a_zero", "0", "0", "Error"),
        ToR("a_empty", "", "", "Error"), ToR("a_letters", "abc", "ABC", "Error"),
        ToR("a_negative", "-5", "-5", "Error"),
        ToR("a_beyond_32_bits", "3000000000", "3000000000", "Error"),
        ToR("a_below_32_bits", "-3000000000", "-3000000000", "Error"),
        ToR("a_beyond_double", "1e400", "1E400", "Error"),
        ToR("a_largest", "2147483647", "2147483647", kLargest),
        ToR("a_rounds_up_to_largest", "2147483646.6", "2147483646.6", kLargest),
        ToR("a_rounds_past_largest", "2147483647.5", "2147483647.5", "Error"),
        ToA("r_1999", "MCMXCIX", "MCMXCIX", "1999"), ToA("r_lower", "mcmxcix", "MCMXCIX", "1999"),
        ToA("r_lower_inside", "MCMxcIX", "MCMXCIX", "1999"),
        ToA("r_lower_after_a_long_upper_run", std::string(200, 'M') + "i",
            std::string(200, 'M') + "I", "200001"),
        ToA("r_lower_before_a_long_upper_run", "i" + std::string(200, 'M'),
            "I" + std::string(200, 'M'), "200001"),
        ToA("r_iv", "iv", "IV", "4"), ToA("r_IIII", "IIII", "IIII", "4"),
        ToA("r_IM", "IM", "IM", "1001"), ToA("r_VX", "VX", "VX", "15"),
        ToA("r_MMMM", "MMMM", "MMMM", "4000"), ToA("r_hyphens", "x-i-v", "X-I-V", "16"),
        ToA("r_hello", "hello", "HELLO", "100"), ToA("r_digits", "12", "12", "Error"),
        ToA("r_empty", "", "", "Error"), ToA("r_largest", kLargest, kLargest, "2147483647"),
        ToA("r_overflow", std::string(2'147'484, 'm'), std::string(2'147'484, 'M'), "Error"),
        // Only the source list decides the direction.
        CommandCase{"direction_by_source_only", "mcm", R, "anything", true, "MCM", "1900"},
        Skipped("both_arabic", A, A), Skipped("both_roman", R, R), Skipped("neither", "", ""),
        Skipped("no_source", "", R), Skipped("no_target", A, ""),
        Skipped("unknown_source", "roman", A)),
    RowName());

TEST(RunRomanConvertTable, UpperCasesByTheGivenTable)
{
    // Every byte maps to itself here, x included, yet the result must have X: the letters a to z
    // do not depend on the table. The byte 0xC9 is no numeral, which leaves 10.
    UpperCaseTable table{};
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<unsigned char>(c);
    table[0xE9] = 0xC9; // e-acute
    const RomanConvertOutcome outcome = RunRomanConvert("\xE9x", R, A, table);
    EXPECT_EQ(outcome.upperInput, "\xC9X");
    EXPECT_EQ(outcome.output, "10");
}

// No memory for the 2,147,490 letters of the largest numeral is no failure of the number:
// the command shows no "Error" and leaves everything as it was.
TEST(RunRomanConvertMemory, RunningOutIsNoError)
{
    RomanConvertCommand command(A, R);
    std::string out = "before";
    // The first piece goes in while there is still memory, so that the limit meets a command
    // halfway through its input: "2147" and "483647" together make 2147483647.
    ASSERT_FALSE(command.AppendOutput("2147", false, out));
    // Holds until the end of the test, so the last comparisons run under it too.
    const NoMemoryLeft noMemory;
    if (!noMemory.Active()) GTEST_SKIP() << "the address space cannot be limited";
    EXPECT_THROW(RunRomanConvert("2147483647", A, R), std::bad_alloc);
    EXPECT_THROW(command.AppendOutput("483647", true, out), std::bad_alloc);
    EXPECT_EQ(out, "before");
    EXPECT_THROW(ToRoman(2147483647), std::bad_alloc);
}

} // namespace
} // namespace corvane::test
