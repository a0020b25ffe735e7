/*
 * Checks, mostly from tables of rows, the conversion between UTF-8 and Windows-1252, the reading
 * of one UTF-8 character, upper-casing within the code page, and a comparison that folds ASCII
 * letters only. The conversion rows are used twice: once for their expected bytes, and once cut at
 * each byte offset to show that text converted in two pieces gives the same result as in one.
 * Random byte strings go through that same cutting helper, and a round trip over all 256 codes
 * ties the two conversion directions together.
 */
#include "case_name.h"
#include "charset.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace corvane::test {
namespace {

struct CharsetRow {
    std::string name;
    std::string utf8;
    std::string bytes; // Windows-1252
};

class Cp1252FromUtf8Test : public testing::TestWithParam<CharsetRow> {};

TEST_P(Cp1252FromUtf8Test, ConvertsOrReplaces)
{
    EXPECT_EQ(Cp1252FromUtf8(GetParam().utf8), GetParam().bytes);
}

// Some literals are split because a hex escape takes in every hex digit after it: "\x82" followed
// directly by "A" would read as one escape. NullKept passes its length, since a string built from
// the bare literal would end at the null.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1252FromUtf8Test,
    testing::Values(CharsetRow{"Ascii", "ff.8 +-", "ff.8 +-"},
                    CharsetRow{"Latin1", "\xC3\xA9\xC3\xBF\xC2\xA0", "\xE9\xFF\xA0"},
                    CharsetRow{"Euro", "\xE2\x82\xAC", "\x80"},
                    CharsetRow{"YDiaeresis", "\xC5\xB8", "\x9F"},
                    CharsetRow{"UndefinedCodeKept", "\xC2\x81", "\x81"},
                    CharsetRow{"ControlWithoutCode", "\xC2\x80", "?"},
                    CharsetRow{"OutsideCodePage", "\xE4\xB8\xAD", "?"},
                    CharsetRow{"FourBytes",
                               "1\xF0\x9F\x98\x80"
                               "2",
                               "1?2"},
                    CharsetRow{"InvalidByte", "\xFF", "?"},
                    CharsetRow{"TruncatedSequence",
                               "\xE2\x82"
                               "A",
                               "??A"},
                    CharsetRow{"Overlong", "\xC0\xAF", "??"},
                    CharsetRow{"Surrogate", "\xED\xA0\x80", "???"},
                    CharsetRow{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
                    CharsetRow{"LoneContinuation",
                               "\x80"
                               "5",
                               "?5"},
                    CharsetRow{"NullKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    RowName());

struct CharacterRow {
    std::string name;
    std::string text;
    std::size_t length; // 0: no character begins the text
    char32_t character;
};

class Utf8CharacterAtTest : public testing::TestWithParam<CharacterRow> {};

TEST_P(Utf8CharacterAtTest, ReadsOneWellFormedCharacter)
{
    // Starts as a value that no row expects, so a failed read must leave it untouched and a
    // successful one must overwrite it, even with the null character.
    char32_t character = U'?';
    const std::size_t length = Utf8CharacterAt(GetParam().text, character);
    EXPECT_EQ(length, GetParam().length);
    EXPECT_EQ(character, length == 0 ? U'?' : GetParam().character);
}

// A null character has length 1, so only the length tells it from a failed read. BeyondUnicode
// encodes U+110000, the value just after Highest.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8CharacterAtTest,
    testing::Values(CharacterRow{"Empty", "", 0, 0}, CharacterRow{"Ascii", "f8", 1, U'f'},
                    CharacterRow{"Null", std::string("\0a", 2), 1, 0},
                    CharacterRow{"TwoBytes", "\xC3\xA9!", 2, U'\u00E9'},
                    CharacterRow{"ThreeBytes", "\xE2\x82\xAC", 3, U'\u20AC'},
                    CharacterRow{"FourBytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
                    CharacterRow{"Highest", "\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF'},
                    CharacterRow{"CutOff", "\xE2\x82", 0, 0},
                    CharacterRow{"LoneContinuation", "\x80", 0, 0},
                    CharacterRow{"NoContinuation", "\xC3(", 0, 0},
                    CharacterRow{"Overlong", "\xE0\x80\xAF", 0, 0},
                    CharacterRow{"Surrogate", "\xED\xA0\x80", 0, 0},
                    CharacterRow{"BeyondUnicode", "\xF4\x90\x80\x80", 0, 0},
                    CharacterRow{"InvalidByte", "\xFF", 0, 0}),
    RowName());

// The prefix that Utf8CompletePrefix gives, converted on its own, and then the rest
// converted on its own, make the whole text's conversion.
void ExpectCutsKeepTheConversion(const std::string& utf8)
{
    const std::string whole = Cp1252FromUtf8(utf8);
    // Runs to the size inclusive, so both the empty piece and the whole text are tried.
    for (std::size_t end = 0; end <= utf8.size(); ++end) {
        const std::size_t cut = Utf8CompletePrefix(std::string_view(utf8).substr(0, end));
        ASSERT_LE(cut, end);
        // The longest character has four bytes, so an unfinished one at the end holds back three
        // at most.
        ASSERT_LE(end - cut, 3u);
        ASSERT_EQ(Cp1252FromUtf8(utf8.substr(0, cut)) + Cp1252FromUtf8(utf8.substr(cut)), whole)
            << "piece ends at " << end << ", cut at " << cut;
    }
}

TEST_P(Cp1252FromUtf8Test, CompletePrefixKeepsTheConversion)
{
    ExpectCutsKeepTheConversion(GetParam().utf8);
}

TEST(Utf8CompletePrefix, RandomBytesOfEveryKind)
{
    // Lead bytes of every length, continuation bytes, and bytes that begin nothing.
    const std::string bytes = "aZ \x80\x9F\xA9\xBF\xC0\xC2\xC3\xDF\xE0\xE2\xED\xEF\xF0\xF4\xF5\xFF";
    // The fixed seed repeats the same texts on each run with a given standard library; another
    // library's distribution may pick different ones.
    std::mt19937 random(8);
    std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int k = 0; k < 12; ++k) text.push_back(bytes[pick(random)]);
        ExpectCutsKeepTheConversion(text);
    }
}

TEST(Utf8FromCp1252, EveryCodeComesBackUnchanged)
{
    // An int counter, because an unsigned char could never reach 256 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        ASSERT_EQ(Cp1252FromUtf8(Utf8FromCp1252(byte)), byte) << code;
    }
    // The round trip would also pass if both directions shared a wrong mapping, so a few results
    // are pinned to their actual UTF-8 bytes. 8D has no assigned character and maps to the control
    // U+008D.
    EXPECT_EQ(Utf8FromCp1252("\x80\x9F\xE9"), "\xE2\x82\xAC\xC5\xB8\xC3\xA9");
    EXPECT_EQ(Utf8FromCp1252("\x8D"), "\xC2\x8D");
}

struct UpperRow {
    std::string name;
    std::string text;
    std::string upper;
};

class UpperCaseTest : public testing::TestWithParam<UpperRow> {};

TEST_P(UpperCaseTest, KeepsTheLength)
{
    std::string text = GetParam().text;
    UpperCaseInPlace(text);
    EXPECT_EQ(text, GetParam().upper);
}

// Subtracting 0x20 is not enough above ASCII: it would turn the division sign F7 into the
// multiplication sign D7, and FF into the sharp s DF instead of 9F. Sharp s and micro stay because
// their capitals have no single code here.
INSTANTIATE_TEST_SUITE_P(
    Texts, UpperCaseTest,
    testing::Values(UpperRow{"Ascii", "ff.8z", "FF.8Z"}, UpperRow{"EAcute", "\xE9", "\xC9"},
                    UpperRow{"Thorn", "\xFE", "\xDE"}, UpperRow{"SharpSStays", "\xDF", "\xDF"},
                    UpperRow{"MicroStays", "\xB5", "\xB5"},
                    UpperRow{"DivisionStays", "\xF7", "\xF7"},
                    UpperRow{"YDiaeresis", "\xFF", "\x9F"}, UpperRow{"SCaron", "\x9A", "\x8A"},
                    UpperRow{"Ligature", "\x9C", "\x8C"}, UpperRow{"ZCaron", "\x9E", "\x8E"},
                    UpperRow{"UpperStays", "AZ\xC0", "AZ\xC0"}),
    RowName());

TEST(UpperCaseInPlace, AsciiLettersWhateverTheTable)
{
    // Maps each code to itself, so the change from "az" to "AZ" can't come from the table, while
    // E9 stays as the table has it.
    UpperCaseTable identity{};
    for (std::size_t c = 0; c < identity.size(); ++c) identity[c] = static_cast<unsigned char>(c);
    std::string text = "az\xE9";
    UpperCaseInPlace(text, identity);
    EXPECT_EQ(text, "AZ\xE9");
}

struct NameRow {
    std::string name;
    std::string a;
    std::string b;
    bool same;
};

class EqualsIgnoringAsciiCaseTest : public testing::TestWithParam<NameRow> {};

TEST_P(EqualsIgnoringAsciiCaseTest, FoldsAsciiLettersOnly)
{
    EXPECT_EQ(EqualsIgnoringAsciiCase(GetParam().a, GetParam().b), GetParam().same);
    // The swapped order matters for rows such as Longer, where one name is a prefix of the other.
    EXPECT_EQ(EqualsIgnoringAsciiCase(GetParam().b, GetParam().a), GetParam().same);
}

// E9 and C9 count as different here, although UpperCaseInPlace with its default table turns the
// one into the other.
INSTANTIATE_TEST_SUITE_P(
    Names, EqualsIgnoringAsciiCaseTest,
    testing::Values(NameRow{"Same", "Roman", "Roman", true},
                    NameRow{"UpperAndLower", "ARABIC", "arabic", true},
                    NameRow{"Mixed", "uTf-8", "UTF-8", true}, NameRow{"Empty", "", "", true},
                    NameRow{"OtherLetter", "Roman", "Romen", false},
                    NameRow{"Longer", "UTF-8", "UTF-8 ", false},
                    // Only letters fold: "@" and "`", "[" and "{" differ as "A" and "a" do.
                    NameRow{"AtSignIsNoLetter", "@", "`", false},
                    NameRow{"BracketIsNoLetter", "[", "{", false},
                    NameRow{"LettersBeyondAsciiKeepTheirCase", "\xE9", "\xC9", false}),
    RowName());

} // namespace
} // namespace corvane::test
