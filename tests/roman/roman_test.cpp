#include "roman.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

struct ArabicCase {
    std::string name;
    std::string text;
    std::int32_t value;
};

class ToArabicTest : public testing::TestWithParam<ArabicCase> {};

TEST_P(ToArabicTest, ReadsLenientlyLeftToRight)
{
    EXPECT_EQ(ToArabic(GetParam().text), GetParam().value);
}

const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Roman, ToArabicTest,
    testing::Values(
        ArabicCase{"empty", "", 0}, ArabicCase{"I", "I", 1}, ArabicCase{"IV", "IV", 4},
        ArabicCase{"IX", "IX", 9}, ArabicCase{"XL", "XL", 40}, ArabicCase{"XC", "XC", 90},
        ArabicCase{"CD", "CD", 400}, ArabicCase{"CM", "CM", 900},
        ArabicCase{"MDCLXVI", "MDCLXVI", 1666}, ArabicCase{"MCMLXXXIV", "MCMLXXXIV", 1984},
        ArabicCase{"MMMCMXCIX", "MMMCMXCIX", 3999},
        // Repetition and order are never examined.
        ArabicCase{"MMMM", "MMMM", 4000}, ArabicCase{"IIII", "IIII", 4},
        ArabicCase{"VIIII", "VIIII", 9}, ArabicCase{"CMCM", "CMCM", 1800},
        ArabicCase{"IVX", "IVX", 14}, ArabicCase{"IIX", "IIX", 10}, ArabicCase{"IXI", "IXI", 10},
        // Only the six pairs subtract; any other smaller-before-larger adds.
        ArabicCase{"IM", "IM", 1001}, ArabicCase{"IC", "IC", 101}, ArabicCase{"XM", "XM", 1010},
        ArabicCase{"XD", "XD", 510}, ArabicCase{"IL", "IL", 51}, ArabicCase{"VX", "VX", 15},
        ArabicCase{"VV", "VV", 10}, ArabicCase{"MIM", "MIM", 2001}, ArabicCase{"DM", "DM", 1500},
        ArabicCase{"LC", "LC", 150},
        // A pair ends the text: the last letter has no partner to look at.
        ArabicCase{"trailing_C", "MC", 1100}, ArabicCase{"trailing_I", "XI", 11},
        // Case is folded per character.
        ArabicCase{"lower", "mcmxcix", 1999}, ArabicCase{"mixed", "McMxCiX", 1999},
        ArabicCase{"lower_pair", "iv", 4}, ArabicCase{"lower_then_upper_pair", "iV", 4},
        // Every other character is skipped, and it breaks a pair.
        ArabicCase{"hyphens_break_pairs", "X-I-V", 16}, ArabicCase{"blank_breaks_pair", "I V", 6},
        ArabicCase{"line_break_breaks_pair", "C\nM", 1100},
        ArabicCase{"digits_skipped", "M2M", 2000}, ArabicCase{"other_letters", "HELLO", 100},
        ArabicCase{"digits_only", "12", 0}, ArabicCase{"non_ascii_skipped", "M\xC9M\xFF", 2000},
        ArabicCase{"nul_skipped", std::string("X\0I", 3), 11},
        // Runs of one byte are read at once, eight bytes at a time, up to the next letter.
        ArabicCase{"run_of_7", std::string(7, 'M') + "XC", 7090},
        ArabicCase{"run_of_8", std::string(8, 'M') + "XC", 8090},
        ArabicCase{"run_of_9", std::string(9, 'M') + "IV", 9004},
        ArabicCase{"run_of_17", std::string(17, 'M') + "CM", 17900},
        ArabicCase{"run_of_D", std::string(10, 'D'), 5000},
        ArabicCase{"run_of_blanks", std::string(20, ' ') + "X" + std::string(9, ' '), 10},
        ArabicCase{"case_changes_inside_run", "mmMMmmMMmmMM", 12000},
        // The 32-bit total: the largest value reads back, one more is no value at all.
        ArabicCase{"largest", std::string(2'147'483, 'M') + "DCXLVII", kMax},
        ArabicCase{"thousands_below_limit", std::string(2'147'483, 'M'), 2'147'483'000},
        ArabicCase{"one_past_largest", std::string(2'147'483, 'M') + "DCXLVIII", 0},
        ArabicCase{"thousands_past_limit", std::string(2'147'484, 'M'), 0},
        ArabicCase{"overflow_then_more", std::string(2'147'484, 'M') + "I", 0}),
    RowName());

// A line too long to hold is read in pieces: wherever the pieces are cut, pairs included,
// the total is the whole text's. (The long rows are cut at a few places only.)
TEST_P(ToArabicTest, InPiecesGivesTheSameTotal)
{
    const std::string& text = GetParam().text;
    const std::size_t step = text.size() > 64 ? text.size() / 7 + 1 : 1;
    for (std::size_t cut = 0; cut <= text.size(); cut += step) {
        ArabicTally tally;
        tally.Add(std::string_view(text).substr(0, cut));
        tally.Add(std::string_view(text).substr(cut));
        ASSERT_EQ(tally.Total(), GetParam().value) << "cut at " << cut;
    }
    if (text.size() > 64) return;
    ArabicTally oneByOne;
    for (const char ch : text) oneByOne.Add(std::string_view(&ch, 1));
    EXPECT_EQ(oneByOne.Total(), GetParam().value);
}

TEST(ToArabicTable, UpperCasesEachCharacterByTheGivenTable)
{
    UpperCaseTable table{};
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<unsigned char>(c);
    table['q'] = 'M';
    table[0xE9] = 'I';
    table[0xEA] = 'V';
    EXPECT_EQ(ToArabic("qm\xE9\xEA", table), 2004);
}

TEST(ToArabicTable, LeavesItsArgumentAlone)
{
    const std::string text = "mcm";
    EXPECT_EQ(ToArabic(text), 1900);
    EXPECT_EQ(text, "mcm");
}

struct RomanCase {
    std::string name;
    std::int32_t number;
    std::string text;
};

RomanCase R(std::int32_t number, std::string text)
{
    const std::string digits = std::to_string(number);
    return {number < 0 ? "minus_" + digits.substr(1) : digits, number, std::move(text)};
}

class ToRomanTest : public testing::TestWithParam<RomanCase> {};

TEST_P(ToRomanTest, WritesSubtractiveNotation)
{
    EXPECT_EQ(ToRoman(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Roman, ToRomanTest,
    testing::Values(R(0, ""), R(1, "I"), R(3, "III"), R(4, "IV"), R(5, "V"), R(8, "VIII"),
                    R(9, "IX"), R(14, "XIV"), R(40, "XL"), R(44, "XLIV"), R(49, "XLIX"),
                    R(90, "XC"), R(99, "XCIX"), R(400, "CD"), R(444, "CDXLIV"), R(500, "D"),
                    R(888, "DCCCLXXXVIII"), R(900, "CM"), R(999, "CMXCIX"), R(1000, "M"),
                    R(1666, "MDCLXVI"), R(1984, "MCMLXXXIV"), R(3888, "MMMDCCCLXXXVIII"),
                    R(3999, "MMMCMXCIX"), R(4000, "MMMM"), R(4999, "MMMMCMXCIX"),
                    R(12345, std::string(12, 'M') + "CCCXLV"), R(1'000'000, std::string(1000, 'M')),
                    R(kMax, std::string(2'147'483, 'M') + "DCXLVII"), R(-1, ""), R(-4, ""),
                    R(-999, ""), R(-1000, ""), R(std::numeric_limits<std::int32_t>::min(), "")),
    RowName());

TEST(ToRomanTable, LargestResultHasTheExactLength) { EXPECT_EQ(ToRoman(kMax).size(), 2'147'490u); }

// ToArabic reads every numeral that ToRoman writes back to its number.
TEST(RomanRoundTrip, EveryNumberBelowTenThousand)
{
    for (std::int32_t n = 1; n < 10'000; ++n) ASSERT_EQ(ToArabic(ToRoman(n)), n) << ToRoman(n);
}

TEST(RomanRoundTrip, SeededSampleUpToTheLargest)
{
    std::mt19937 random(20261222);
    // Uniform over the whole range, and uniform in the number of digits, so that both
    // the long runs of "M" and the short numerals are drawn often.
    std::uniform_int_distribution<std::int32_t> uniform(1, kMax);
    std::uniform_real_distribution<double> exponent(0.0, 9.332); // log10(2^31 - 1)
    std::vector<std::int32_t> sample = {1, 3999, 4000, 999'999, kMax - 1, kMax};
    for (int i = 0; i < 200; ++i) {
        sample.push_back(uniform(random));
        sample.push_back(static_cast<std::int32_t>(
            std::min(std::pow(10.0, exponent(random)), static_cast<double>(kMax))));
    }
    for (const std::int32_t n : sample) ASSERT_EQ(ToArabic(ToRoman(n)), n) << "n = " << n;
}

} // namespace
} // namespace corvane::test
