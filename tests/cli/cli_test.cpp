// corvane-cli as a process: what it prints, on which stream, and how it exits.
#include "base_command.h"
#include "case_name.h"
#include "cli_files.h"
#include "cli_process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace corvane::test {
namespace {

using Args = std::vector<std::string>;

const std::string kEAcute = "\xC3\xA9";          // in Windows-1252, upper-cases to a non-digit
const std::string kRomanTwelve = "\xE2\x85\xAB"; // not in Windows-1252: becomes "?"
const std::string kByteOrderMark = "\xEF\xBB\xBF";
const std::string kInputErrorMessage = std::string(kInputErrorText) + "\n";

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// --- one conversion per call ------------------------------------------------------

struct OneShotCase {
    std::string name;
    Args args;
    std::string out;
    int status;
    std::string err;
};

class OneShot : public testing::TestWithParam<OneShotCase> {};

TEST_P(OneShot, PrintsTheOutputBoxAndExitsByItsKind)
{
    const OneShotCase& c = GetParam();
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

const OneShotCase kOneShotCases[] = {
    {"HexToDecimal", {"base", "16", "10", "ff"}, "255\n", 0, ""},
    {"HexFraction", {"base", "16", "10", "ff.8"}, "255.5\n", 0, ""},
    {"SpacesAroundAreTrimmed", {"base", "16", "10", "  ff  "}, "255\n", 0, ""},
    {"DecimalToBinary", {"base", "10", "2", "10"}, "1010\n", 0, ""},
    {"Base36Lower", {"base", "36", "10", "zz"}, "1295\n", 0, ""},
    {"ZeroIsZero", {"base", "10", "36", "0"}, "0\n", 0, ""},
    {"DoubleZeroIsError", {"base", "10", "36", "00"}, "Error\n", 1, ""},
    {"DigitOutsideBase", {"base", "2", "10", "2"}, "Error\n", 1, ""},
    {"CommaIsNoDigit", {"base", "10", "10", "1,5"}, "Error\n", 1, ""},
    {"MostZerosThatFit", {"base", "10", "16", Repeat('0', 309)}, "Error\n", 1, ""},
    {"DefaultDigits", {"base", "3", "10", "0.1"}, "0.333333333333333\n", 0, ""},
    {"DigitsOption",
     {"base", "3", "10", "--digits", "20", "0.1"},
     "0.33333333333333330372\n",
     0,
     ""},
    {"DigitsWithEquals", {"base", "10", "2", "--digits=1", "0.75"}, "0.1\n", 0, ""},
    {"DigitsAfterNumeral", {"base", "10", "2", "0.75", "--digits", "1"}, "0.1\n", 0, ""},
    {"MostDigits", {"base", "10", "2", "--digits", "32767", "0.5"}, "0.1\n", 0, ""},
    {"EveryFractionDigitCutLeavesThePoint",
     {"base", "10", "2", "--digits", "1", "0.1"},
     "0.\n",
     0,
     ""},
    {"DashAfterDoubleDash", {"base", "10", "10", "--", "-5"}, "Error\n", 1, ""},
    {"HelpAfterDoubleDashIsNumeral", {"base", "10", "10", "--", "--help"}, "Error\n", 1, ""},
    {"LoneDashIsNumeral", {"base", "10", "10", "-"}, "Error\n", 1, ""},
    {"AccentedLetterIsNoDigit", {"base", "16", "10", kEAcute}, "Error\n", 1, ""},
    {"OutsideCharacterSet", {"base", "10", "10", "1" + kRomanTwelve}, "Error\n", 1, ""},
    {"InvalidUtf8", {"base", "10", "10", "1\xFF"}, "Error\n", 1, ""},
    {"CarriageReturnIsPartOfTheNumeral", {"base", "16", "10", "ff\r"}, "Error\n", 1, ""},
    {"TrailingPointFails", {"base", "10", "16", "12."}, "", 2, kInputErrorMessage},
    {"LeadingPointFails", {"base", "10", "16", ".5"}, "", 2, kInputErrorMessage},
    {"EmptyNumeralFails", {"base", "10", "16", ""}, "", 2, kInputErrorMessage},
    {"OnlySpacesFail", {"base", "10", "16", "   "}, "", 2, kInputErrorMessage},
    {"PowerOverflowFails", {"base", "10", "16", Repeat('0', 310)}, "", 2, kInputErrorMessage},
    {"ArabicToRoman", {"roman", "Arabic", "Roman", "1999"}, "MCMXCIX\n", 0, ""},
    {"NotationsInAnyCase", {"roman", "aRaBiC", "ROMAN", "4000"}, "MMMM\n", 0, ""},
    {"TiesToEven", {"roman", "arabic", "roman", "2.5"}, "II\n", 0, ""},
    {"LeadingNumberOnly", {"roman", "arabic", "roman", "12abc"}, "XII\n", 0, ""},
    {"ArabicZero", {"roman", "arabic", "roman", "0"}, "Error\n", 1, ""},
    {"ArabicBeyond32Bits", {"roman", "arabic", "roman", "3000000000"}, "Error\n", 1, ""},
    {"ArabicNegative", {"roman", "arabic", "roman", "--", "-5"}, "Error\n", 1, ""},
    {"RomanToArabic", {"roman", "roman", "arabic", "mcmxcix"}, "1999\n", 0, ""},
    {"RomanLenient", {"roman", "Roman", "Arabic", "x-i-v"}, "16\n", 0, ""},
    {"RomanSkipsOutsideCharacters",
     {"roman", "Roman", "Arabic", "M" + kRomanTwelve + kEAcute},
     "1000\n",
     0,
     ""},
    {"RomanWithoutLetters", {"roman", "Roman", "Arabic", "12"}, "Error\n", 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, OneShot, testing::ValuesIn(kOneShotCases), RowName());

TEST(OneShotRoman, LargestNumberGivesItsWholeText)
{
    const CliRun run = RunCli({"roman", "Arabic", "Roman", "2147483647"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Repeat('M', 2147483) + "DCXLVII\n");
}

// --- wrong usage --------------------------------------------------------------------

// What a usage message says; an argument in it never brings a control character, a format
// character or a stray byte to the terminal.
struct UsageMessageCase {
    std::string name;
    Args args;
    std::string message; // between "corvane-cli: " and " (try corvane-cli --help)"
    std::string locale = "C.UTF-8";
};

class UsageMessage : public testing::TestWithParam<UsageMessageCase> {};

TEST_P(UsageMessage, NamesTheFaultWithTheArgumentEscaped)
{
    const UsageMessageCase& c = GetParam();
    CliOptions options;
    options.locale = c.locale;
    const CliRun run = RunCli(c.args, options);
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "corvane-cli: " + c.message + " (try corvane-cli --help)\n");
}

const std::string kNotABase = "FROM must be a base from 2 to 36, not ";
const std::string kNoCount = "--digits takes a count from 1 to 32767, not ";
const std::string kCsi = "\xc2\x9b"; // U+009B, which a terminal takes for the start of a command
const std::string kRightToLeftOverride = "\xe2\x80\xae"; // U+202E: reverses what follows it

const UsageMessageCase kUsageMessageCases[] = {
    {"NoArguments", {}, "no command given"},
    {"UnknownCommand",
     {"hex", "10", "16", "5"},
     "unknown command 'hex'; the commands are base and roman"},
    {"UnknownLeadingOption", {"--fast"}, "unknown option '--fast'"},
    {"UnknownOption", {"base", "10", "16", "--fast", "5"}, "unknown option '--fast'"},
    {"DashNumeralWithoutDoubleDash",
     {"base", "10", "16", "-5"},
     "unknown option '-5'; put -- before a numeral that begins with -"},
    {"MissingTo", {"base", "10"}, "base: TO is missing"},
    {"MissingNumeral", {"base", "10", "16"}, "base: NUMERAL is missing"},
    {"ExtraOperand", {"base", "10", "16", "5", "6"}, "base: unexpected argument '6'"},
    {"OperandWithBatch",
     {"base", "10", "16", "--batch", "5"},
     "base: unexpected argument '5'; --batch reads standard input"},
    {"BaseOne", {"base", "1", "10", "1"}, kNotABase + "'1'"},
    {"BaseThirtySeven", {"base", "10", "37", "1"}, "TO must be a base from 2 to 36, not '37'"},
    {"BaseWithLeadingZero", {"base", "010", "16", "1"}, kNotABase + "'010'"},
    {"BaseWithSign", {"base", "+10", "16", "1"}, kNotABase + "'+10'"},
    {"BaseWithBlank", {"base", " 10", "16", "1"}, kNotABase + "' 10'"},
    {"BaseInWords", {"base", "ten", "16", "1"}, kNotABase + "'ten'"},
    {"BaseEmpty", {"base", "", "16", "1"}, kNotABase + "''"},
    {"DigitsZero", {"base", "10", "16", "--digits", "0", "1"}, kNoCount + "'0'"},
    {"DigitsBeyond16Bits", {"base", "10", "16", "--digits", "32768", "1"}, kNoCount + "'32768'"},
    {"DigitsNegative", {"base", "10", "16", "--digits", "-1", "1"}, kNoCount + "'-1'"},
    {"DigitsInWords", {"base", "10", "16", "--digits=abc", "1"}, kNoCount + "'abc'"},
    {"DigitsWithoutValue", {"base", "10", "16", "1", "--digits"}, "--digits needs a value"},
    {"RomanSameNotation",
     {"roman", "Arabic", "arabic", "5"},
     "roman: FROM and TO must differ, one Arabic and one Roman"},
    {"RomanUnknownNotation",
     {"roman", "Arabic", "Greek", "5"},
     "TO must be Arabic or Roman, not 'Greek'"},
    {"RomanBasesAsNotations", {"roman", "10", "16", "5"}, "FROM must be Arabic or Roman, not '10'"},
    {"RomanWithDigits",
     {"roman", "Arabic", "Roman", "--digits", "3", "5"},
     "--digits belongs to the base command only"},
    {"RomanMissingText", {"roman", "Arabic", "Roman"}, "roman: TEXT is missing"},
    {"TerminalTitleSequence", {"base", "\x1b]0;x\a", "10", "5"}, kNotABase + "'\\e]0;x\\a'"},
    {"TabAndDelete", {"base", "1\t\x7f", "10", "5"}, kNotABase + "'1\\t\\x7f'"},
    {"ControlBeyondAscii", {"base", kCsi + "2J", "10", "5"}, kNotABase + "'\\xc2\\x9b2J'"},
    {"LetterBeyondAsciiStays", {"base", kEAcute, "10", "5"}, kNotABase + "'" + kEAcute + "'"},
    {"RightToLeftOverride",
     {"base", "5" + kRightToLeftOverride + "1", "10", "5"},
     kNotABase + "'5\\xe2\\x80\\xae1'"},
    {"ZeroWidthSpaceAndByteOrderMark",
     {"base",
      "\xe2\x80\x8b"
      "1\xef\xbb\xbf",
      "10", "5"},
     kNotABase + "'\\xe2\\x80\\x8b1\\xef\\xbb\\xbf'"},
    {"TagCharacter", {"base", "\xf3\xa0\x81\x81", "10", "5"}, kNotABase + "'\\xf3\\xa0\\x81\\x81'"},
    {"LineSeparator",
     {"base",
      "1\xe2\x80\xa8"
      "2",
      "10", "5"},
     kNotABase + "'1\\xe2\\x80\\xa82'"},
#ifndef _WIN32 // Windows hands a program its arguments as UTF-16, whatever the bytes were
    {"SlashQuestionMarkOnlyOnWindows",
     {"/?"},
     "unknown command '/?'; the commands are base and roman"},
    {"InvalidUtf8", {"roman", "Arabic", "\xff", "5"}, "TO must be Arabic or Roman, not '\\xff'"},
    {"BytesBeyondAsciiInAsciiLocale",
     {"base", kEAcute, "10", "5"},
     kNotABase + "'\\xc3\\xa9'",
     "C"},
#endif
    {"BackslashDoubled", {"base", "a\\e", "10", "5"}, kNotABase + "'a\\\\e'"},
    {"EscapeSequenceAsCommand",
     {"\x1b[2J"},
     "unknown command '\\e[2J'; the commands are base and roman"},
    {"CarriageReturnInOption", {"base", "10", "16", "--x\ry", "5"}, "unknown option '--x\\ry'"},
    {"DigitsValue",
     {"base", "10", "16", "--digits=\a", "1"},
     "--digits takes a count from 1 to 32767, not '\\a'"},
    {"HelpWithOperand", {"--help", "extra"}, "unexpected argument 'extra' after '--help'"},
    {"VersionWithOperand", {"--version", "extra"}, "unexpected argument 'extra' after '--version'"},
    {"DigitsTwice",
     {"base", "10", "2", "--digits", "3", "--digits=3", "0.5"},
     "--digits is given twice"},
    {"DoubleDashBeforeCommand",
     {"--", "base", "10", "16", "5"},
     "the command comes before --, as in corvane-cli base FROM TO -- NUMERAL"},
};

INSTANTIATE_TEST_SUITE_P(Cli, UsageMessage, testing::ValuesIn(kUsageMessageCases), RowName());

// --- help -----------------------------------------------------------------------------

class Help : public testing::TestWithParam<Args> {};

TEST_P(Help, DocumentsCommandsOptionsAndExitCodes)
{
    const CliRun run = RunCli(GetParam());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string defaultDigits = "(default " + std::to_string(kDefaultDecimals) + ")";
    for (const std::string topic :
         {"corvane-cli base FROM TO NUMERAL", "corvane-cli roman FROM TO TEXT", "--batch",
          "--digits N", "--digits=N", "--  ", "Input Error", "Exit status", "64", "Windows-1252",
          "carriage return and a line feed", defaultDigits.c_str()})
        EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
        // What applies where it runs: how text is read, and a batch example in its shell.
#ifdef _WIN32
    for (const char* topic : {"/?", "UTF-8", "console", "type numbers.txt"})
        EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
    for (const char* absent : {"LC_ALL", "LANG", "seq "})
        EXPECT_EQ(run.out.find(absent), std::string::npos) << absent;
#else
    for (const char* topic : {"LC_ALL", "LANG", "seq 1 1000"})
        EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
    EXPECT_EQ(run.out.find("/?"), std::string::npos);
#endif
}

const Args kHelpArgs[] = {
    {"--help"},
    {"-h"},
    {"base", "--help"},
    {"roman", "Arabic", "Arabic", "--help"},
    // After any option, also one that would take it for its value.
    {"base", "--digits", "--help"},
    {"base", "10", "2", "--digits", "-h"},
    {"base", "--digits=x", "--help"},
    {"base", "--batch", "--help"},
    {"base", "--fast", "-h"},
    {"roman", "--digits", "3", "--help"},
#ifdef _WIN32 // and as every Windows program does
    {"/?"},
    {"base", "10", "/?"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cli, Help, testing::ValuesIn(kHelpArgs));

TEST(Version, NamesTheProgram)
{
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("corvane-cli ")) << run.out;
}

#ifdef _WIN32
// A console shows what the program writes as it is meant, whatever the console's code page:
// an argument with a letter beyond ASCII in a message, and an answer.
TEST(Console, ShowsTheTextWhateverTheCodePage)
{
    const std::string bogus = "bog\xC3\xBCs"; // u-umlaut
    for (const unsigned codePage : {437u, 850u, 1252u, 65001u}) {
        const ConsoleRun usage = RunCliOnConsole({"base", bogus, "10", "5"}, codePage);
        EXPECT_EQ(usage.status, 64) << codePage;
        EXPECT_NE(usage.shown.find("not '" + bogus + "'"), std::string::npos)
            << codePage << ": " << usage.shown;
        const ConsoleRun answer = RunCliOnConsole({"roman", "arabic", "roman", "1999"}, codePage);
        EXPECT_EQ(answer.status, 0) << codePage;
        EXPECT_NE(answer.shown.find("MCMXCIX"), std::string::npos)
            << codePage << ": " << answer.shown;
    }
}

// What is typed at a console ends at Ctrl+Z, at the start of a line or after what the line
// holds, as it does for every console program; nothing typed after it is read.
TEST(Console, TypedInputEndsAtCtrlZ)
{
    struct Typing {
        std::string keys; // "\r" is Enter, "\x1a" Ctrl+Z
        std::vector<std::string> shown;
    };
    const Typing typings[] = {
        {"255\r\x1a\r300\r", {"FF"}},
        {"255\r25\x1a\r300\r", {"FF", "19"}},
    };
    for (const Typing& typing : typings) {
        const ConsoleRun run = RunCliOnConsole({"base", "10", "16", "--batch"}, 437, typing.keys);
        EXPECT_EQ(run.status, 0) << run.shown;
        for (const std::string& answer : typing.shown)
            EXPECT_NE(run.shown.find(answer), std::string::npos) << run.shown;
        for (const char* absent : {"12C", "Error", "Input Error"})
            EXPECT_EQ(run.shown.find(absent), std::string::npos) << run.shown;
    }
}
#endif

// Locales that a test builds with localedef, in a folder of its own (LOCPATH).
class BuiltLocale {
public:
    // The locale, or none when localedef cannot build it (or the system has none).
    static std::optional<CliOptions> Options(const std::string& name)
    {
#ifdef _WIN32
        (void)name;
        return std::nullopt;
#else
        static const std::string folder =
            testing::TempDir() + "corvane-cli-locales-" + std::to_string(getpid());
        static const bool made = RunProgram({"mkdir", "-p", folder}) == 0;
        const std::size_t dot = name.find('.');
        if (!made || dot == std::string::npos) return std::nullopt;
        const std::string path = folder + "/" + name;
        // localedef ends with 1 for a locale that it wrote with warnings, as it does for
        // every encoding that is not ASCII's superset (Shift JIS); 4 where it wrote none.
        if (access(path.c_str(), F_OK) != 0
            && RunProgram(
                   {"localedef", "-i", name.substr(0, dot), "-f", name.substr(dot + 1), path})
                   > 1)
            return std::nullopt;
        CliOptions options;
        options.locale = name;
        options.localePath = folder;
        return options;
#endif
    }
};

// --- batch mode ---------------------------------------------------------------------

struct BatchCase {
    std::string name;
    Args args;
    std::string input;
    std::string out;
    std::string locale = {}; // built with localedef; C.UTF-8 where none is named
};

class Batch : public testing::TestWithParam<BatchCase> {};

TEST_P(Batch, AnswersEveryLineAndExits0)
{
    const BatchCase& c = GetParam();
    std::optional<CliOptions> options =
        c.locale.empty() ? std::optional(CliOptions{}) : BuiltLocale::Options(c.locale);
    if (!options) GTEST_SKIP() << "localedef could not build " << c.locale;
    options->input = c.input;
    const CliRun run = RunCli(c.args, *options);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

const Args kHexToDecimal{"base", "16", "10", "--batch"};

const BatchCase kBatchCases[] = {
    {"SeveralLines", kHexToDecimal, "ff\n10\nff.8\n", "255\n16\n255.5\n"},
    {"EmptyLineFails", kHexToDecimal, "ff\n\n10\n", "255\nInput Error\n16\n"},
    {"LoneLineFeed", kHexToDecimal, "\n", "Input Error\n"},
    {"NoInputNoOutput", kHexToDecimal, "", ""},
    {"LastLineWithoutLineFeed", kHexToDecimal, "ff\n10", "255\n16\n"},
    // A Windows text file: each answer ends as its line did, whatever the system.
    {"CarriageReturnAndLineFeed", kHexToDecimal, "ff\r\n10\r\n", "255\r\n16\r\n"},
    {"LineEndsMixed", kHexToDecimal, "ff\r\n10\n12.\r\n", "255\r\n16\nInput Error\r\n"},
    {"EmptyLineWithCarriageReturn", kHexToDecimal, "\r\nff\r\n", "Input Error\r\n255\r\n"},
    {"CarriageReturnAtTheEnd", kHexToDecimal, "ff\r\n10\r", "255\r\n16\r\n"},
    {"CarriageReturnInsideTheLine", kHexToDecimal, "f\rf\r\n", "Error\r\n"},
    {"TwoCarriageReturns", kHexToDecimal, "ff\r\r\n", "Error\r\n"},
    // A UTF-8 byte-order mark, as Windows editors write one, opens the input; only one
    // there is skipped, and one anywhere else is part of its line.
    {"ByteOrderMarkSkipped", kHexToDecimal, kByteOrderMark + "ff\r\n10\r\n", "255\r\n16\r\n"},
    {"ByteOrderMarkBeforeAnEmptyLine", kHexToDecimal, kByteOrderMark + "\nff\n",
     "Input Error\n255\n"},
    {"ByteOrderMarkAlone", kHexToDecimal, kByteOrderMark, ""},
    {"SecondByteOrderMarkKept", kHexToDecimal, kByteOrderMark + kByteOrderMark + "ff\n", "Error\n"},
    {"ByteOrderMarkOnALaterLine", kHexToDecimal, "ff\n" + kByteOrderMark + "10\n", "255\nError\n"},
    {"ByteOrderMarkCutShort", kHexToDecimal,
     "\xEF\xBB"
     "ff\n",
     "Error\n"},
    {"SpacesTrimmedPerLine", kHexToDecimal, "  ff  \n", "255\n"},
    {"FailingLineGoesOn", kHexToDecimal, "12.\nff\n", "Input Error\n255\n"},
    {"NonAsciiLines", kHexToDecimal, kEAcute + "\n1" + kRomanTwelve + "\n\xFF\n",
     "Error\nError\nError\n"},
    {"DashNeedsNoDoubleDash", kHexToDecimal, "-5\n", "Error\n"},
    {"DigitsOption", {"base", "10", "2", "--batch", "--digits", "1"}, "0.75\n0.5\n", "0.1\n0.1\n"},
    // The most characters before the point and after it; one more is too long. (Z is no
    // digit in base 10, and the digits are read from the last one: the first answer is Error.)
    {"MostCharactersBeforeThePoint",
     {"base", "10", "10", "--batch"},
     Repeat('Z', 32766) + "\n" + Repeat('Z', 32767) + "\n",
     "Error\nInput Error\n"},
    {"MostCharactersAfterThePoint",
     {"base", "10", "10", "--batch"},
     "0." + Repeat('0', 32767) + "\n0." + Repeat('0', 32768) + "\n",
     "Error\nInput Error\n"},
    {"ArabicToRoman",
     {"roman", "arabic", "roman", "--batch"},
     "1999\n0\n3000000000\nabc\n2.5\n",
     "MCMXCIX\nError\nError\nError\nII\n"},
    {"RomanToArabic",
     {"roman", "ROMAN", "ARABIC", "--batch"},
     "mcmxcix\niv\n12\n\nXII\r\nhello",
     "1999\n4\nError\nError\n12\r\n100\n"},
    // The notations in any case in every locale, also where the locale's own lower case of
    // "I" is another letter.
    {"TurkishArabicToRoman", {"roman", "ARABIC", "roman", "--batch"}, "5\n", "V\n", "tr_TR.UTF-8"},
    {"TurkishRomanToArabic",
     {"roman", "ROMAN", "ARABIC", "--batch"},
     "iv\nMIX\n",
     "4\n1009\n",
     "tr_TR.UTF-8"},
    {"TurkishInItsOwnEncoding",
     {"roman", "ARABIC", "ROMAN", "--batch"},
     "1999\n",
     "MCMXCIX\n",
     "tr_TR.ISO-8859-9"},
    {"AzerbaijaniRomanToArabic",
     {"roman", "romAN", "ARABIC", "--batch"},
     "mmxxvi\n",
     "2026\n",
     "az_AZ.UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Batch, testing::ValuesIn(kBatchCases), RowName());

// The batch mode converts on several threads when it can, and on one otherwise; both
// must give the same lines in the same order.
enum class Processors { All, One };

const char* ProcessorsName(Processors p)
{
    return p == Processors::All ? "AllProcessors" : "OneProcessor";
}
void PrintTo(Processors p, std::ostream* os) { *os << ProcessorsName(p); }

class BatchStreaming : public testing::TestWithParam<Processors> {
protected:
    CliRun RunBatchOf(const Args& args, std::string input)
    {
        CliOptions options;
        options.input = std::move(input);
        options.oneProcessor = GetParam() == Processors::One;
        return RunCli(args, options);
    }
};

// Thousands as a run of M, the rest in the usual subtractive notation.
std::string ReferenceRoman(unsigned long n)
{
    static const std::pair<unsigned long, const char*> kValues[] = {
        {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},  {9, "IX"},   {5, "V"},   {4, "IV"},  {1, "I"}};
    std::string text(n / 1000, 'M');
    n %= 1000;
    for (const auto& [value, letters] : kValues)
        for (; n >= value; n -= value) text += letters;
    return text;
}

TEST_P(BatchStreaming, ManyLinesAcrossReadBlocks)
{
    std::string input;
    std::string expected;
    char text[32];
    for (unsigned long long i = 0; i < 300000; ++i) {
        const unsigned long long n = i * 2654435761ULL % 9007199254740992ULL;
        std::snprintf(text, sizeof text, "%llu\n", n);
        input += text;
        std::snprintf(text, sizeof text, "%llX\n", n);
        expected += text;
    }
    const CliRun run = RunBatchOf({"base", "10", "16", "--batch"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == expected) << "the output differs";
}

// Answers of two million characters among short ones keep their places.
TEST_P(BatchStreaming, HugeAnswersKeepTheOrder)
{
    std::string input;
    std::string expected;
    for (unsigned long n = 1; n <= 40000; ++n) {
        const bool huge = n == 1 || n == 2 || n == 15000 || n == 39999;
        const unsigned long value = huge ? 2147483647UL : n;
        input += std::to_string(value) + "\n";
        expected += ReferenceRoman(value) + "\n";
    }
    const CliRun run = RunBatchOf({"roman", "Arabic", "Roman", "--batch"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == expected) << "the output differs";
}

TEST_P(BatchStreaming, LineLongerThanTheReadBlock)
{
    const CliRun run = RunBatchOf({"roman", "Roman", "Arabic", "--batch"},
                                  Repeat('M', 1500000) + "\nIV\n" + Repeat('M', 2147484) + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1500000000\n4\nError\n");
}

std::string RepeatText(const std::string& text, std::size_t count)
{
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (std::size_t k = 0; k < count; ++k) repeated += text;
    return repeated;
}

// Lines of megabytes are read in pieces and never held whole; each gets the answer of the
// whole line, in its place among short ones, whatever a piece's end cuts: a blank run, a
// number, a pair of Roman letters or the two bytes of a character.
TEST_P(BatchStreaming, LongLinesGetTheWholeLinesAnswers)
{
    const std::string blanks = Repeat(' ', 1500000);
    const CliRun base = RunBatchOf({"base", "10", "16", "--batch"},
                                   "255\n" + blanks + "255" + blanks + "\n16\n"
                                       + Repeat('7', 3000000) + "\n" + blanks + "\n10");
    EXPECT_EQ(base.status, 0);
    EXPECT_EQ(base.out, "FF\nFF\n10\nInput Error\nInput Error\nA\n");

    const std::string accents = RepeatText(kEAcute, 700001);
    const CliRun roman = RunBatchOf({"roman", "Roman", "Arabic", "--batch"},
                                    "X" + accents + "L\nIV\n" + accents + "X"
                                        + RepeatText("IV", 600000) + "XL\n" + accents);
    EXPECT_EQ(roman.status, 0);
    EXPECT_EQ(roman.out, "60\n4\n2400050\nError\n");

    const CliRun arabic = RunBatchOf({"roman", "Arabic", "Roman", "--batch"},
                                     "1" + blanks + "0\n" + "1" + Repeat('0', 2000000)
                                         + "e-1999999\n-" + blanks + "5\n7\n");
    EXPECT_EQ(arabic.status, 0);
    EXPECT_EQ(arabic.out, "X\nX\nError\nVII\n");
}

// A line of a Windows text file that comes in pieces ends as it does when it comes at once,
// wherever the end of a piece falls: after its "\r", before it, or after the "\n".
TEST_P(BatchStreaming, LongLinesEndingInCarriageReturnAndLineFeed)
{
    constexpr std::size_t kReadBlock = std::size_t{1} << 20; // where a line's first piece ends
    std::string input;
    std::string expected;
    for (std::size_t length = kReadBlock - 2; length <= kReadBlock + 2; ++length) {
        input += Repeat(' ', length - 3) + "ff\r\n" + "10\r\n"; // the line is length bytes
        expected += "255\r\n16\r\n";
    }
    const CliRun run = RunBatchOf({"base", "16", "10", "--batch"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
}

TEST_P(BatchStreaming, WriteFailureExits74)
{
    for (const Args& args : {Args{"base", "16", "10", "ff"}, Args{"base", "16", "10", "--batch"}}) {
        CliOptions options;
        options.input = "ff\n";
        options.outputPath = "/dev/full";
        options.oneProcessor = GetParam() == Processors::One;
        const CliRun run = RunCli(args, options);
        EXPECT_EQ(run.status, 74) << args.back();
        EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    }
}

TEST_P(BatchStreaming, ReadFailureExits74)
{
    CliOptions options;
    options.inputPath = "/"; // a directory: reading it fails
    options.oneProcessor = GetParam() == Processors::One;
    const CliRun run = RunCli({"base", "16", "10", "--batch"}, options);
    EXPECT_EQ(run.status, 74);
    EXPECT_NE(run.err.find("cannot read"), std::string::npos) << run.err;
}

// ulimit -v cannot limit a program built with AddressSanitizer, whose shadow memory alone
// takes terabytes of address space; Windows has no such limit.
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Under a limit on the address space the batch converts on as many threads as it leaves
// room for, on one when it leaves room for none, and answers every line.
TEST_P(BatchStreaming, AnswersEveryLineUnderAnAddressSpaceLimit)
{
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited";
    std::string input;
    std::string expected;
    char hex[32];
    for (unsigned n = 1; n <= 20000; ++n) {
        input += std::to_string(n) + "\n";
        std::snprintf(hex, sizeof hex, "%X\n", n);
        expected += hex;
    }
    for (const std::size_t megabytes : {16, 32, 64, 128, 256}) {
        CliOptions options;
        options.input = input;
        options.oneProcessor = GetParam() == Processors::One;
        options.addressSpaceLimit = megabytes * kMiB;
        for (int run = 0; run < 3; ++run) {
            const CliRun result = RunCli({"base", "10", "16", "--batch"}, options);
            EXPECT_EQ(result.status, 0) << megabytes << " MB: " << result.err;
            EXPECT_TRUE(result.out == expected) << megabytes << " MB: the output differs";
        }
    }
}

// One line of 100 million characters among short ones, with room for the line once
// (it is answered where it was read) or twice (it is handed to a thread).
TEST_P(BatchStreaming, AnswersALongLineUnderAnAddressSpaceLimit)
{
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited";
    std::string shortLines;
    for (int n = 0; n < 100000; ++n) shortLines += "ff\n";
    std::string expected;
    for (int n = 0; n < 100000; ++n) expected += "255\n";
    CliOptions options;
    options.input = shortLines + Repeat('f', 100000000) + "\n" + shortLines;
    options.oneProcessor = GetParam() == Processors::One;
    for (const std::size_t megabytes : {210, 240}) {
        options.addressSpaceLimit = megabytes * kMiB;
        const CliRun run = RunCli({"base", "16", "10", "--batch"}, options);
        EXPECT_EQ(run.status, 0) << megabytes << " MB: " << run.err;
        EXPECT_TRUE(run.out == expected + "Input Error\n" + expected)
            << megabytes << " MB: the output differs";
    }
}

// When memory runs out for a Roman line (its 100 million blanks have to be copied once),
// the line gets no answer, not an empty one: the run ends with a message and exit 70.
TEST_P(BatchStreaming, NoMemoryForALineIsNoEmptyAnswer)
{
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited";
    CliOptions options;
    options.input = "I\n" + Repeat(' ', 100000000) + "IV\nV\n";
    options.oneProcessor = GetParam() == Processors::One;
    options.addressSpaceLimit = 220000 * std::size_t{1024};
    const CliRun run = RunCli({"roman", "Roman", "Arabic", "--batch"}, options);
    const std::string answers = "1\n4\n5\n";
    if (run.status == 0) {
        EXPECT_EQ(run.out, answers);
    } else {
        EXPECT_EQ(run.status, 70);
        EXPECT_EQ(run.err, "corvane-cli: out of memory\n");
        EXPECT_TRUE(answers.starts_with(run.out)) << run.out;
    }
}

// A program that talks to corvane-cli line by line gets each answer before it sends
// the next line.
TEST_P(BatchStreaming, AnswersWhileInputStaysOpen)
{
    CliOptions options;
    options.oneProcessor = GetParam() == Processors::One;
    CliSession session({"base", "16", "10", "--batch"}, options);
    // A byte-order mark is skipped however its bytes come.
    session.Send(kByteOrderMark.substr(0, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    session.Send(kByteOrderMark.substr(2) + "ff\n");
    EXPECT_EQ(session.ReceiveLine(), "255\n");
    session.Send("12.\n");
    EXPECT_EQ(session.ReceiveLine(), "Input Error\n");
    session.Send("10");
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(session.ReceiveLine(), "16\n");
}

// A caller may leave the pipes non-blocking: the batch waits for the next line and for
// room to write its answers instead of failing.
TEST_P(BatchStreaming, WaitsOnNonBlockingPipes)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no non-blocking pipes";
#endif
    CliOptions options;
    options.oneProcessor = GetParam() == Processors::One;
    options.nonBlockingPipes = true;
    CliSession session({"roman", "Arabic", "Roman", "--batch"}, options);
    session.Send("4\n");
    EXPECT_EQ(session.ReceiveLine(), "IV\n"); // and the program finds its input empty
    // Four million characters of answers for a pipe of 64 KiB that nobody reads for a while.
    session.Send("2147483647\n2147483647\n5\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string largest = ReferenceRoman(2147483647) + "\n";
    EXPECT_TRUE(session.ReceiveLine() == largest);
    EXPECT_TRUE(session.ReceiveLine() == largest);
    EXPECT_EQ(session.ReceiveLine(), "V\n");
    EXPECT_EQ(session.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cli, BatchStreaming, testing::Values(Processors::All, Processors::One),
                         [](const testing::TestParamInfo<Processors>& row) {
                             return std::string(ProcessorsName(row.param));
                         });

// --- memory running out -------------------------------------------------------------

// A limit on the address space that leaves no room for an answer ends the run with "out of
// memory" and exit 70, after the answers given in full before it: never a wrong answer
// ("Error" or "Input Error" in place of the result), never the status of one, and never an
// abort, also where the arguments are read or a usage message is made. Each row runs under
// limits from the least that the program starts with up to room for everything. Where a
// row names lines before the one that needs the memory, and those alone get their answers
// under a limit, the run under that limit writes them all before it stops.
struct NoMemoryCase {
    std::string name;
    Args args;
    std::string input;
    std::string linesBefore = {}; // the start of input that needs little memory
    bool oneProcessor = false;
};

class NoMemory : public testing::TestWithParam<NoMemoryCase> {};

const std::string kOutOfMemory = "corvane-cli: out of memory\n";

TEST_P(NoMemory, EndsTheRunWithExit70AfterTheWholeAnswersBefore)
{
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited";
    const NoMemoryCase& c = GetParam();
    CliOptions options;
    options.input = c.input;
    options.oneProcessor = c.oneProcessor;
    const CliRun unlimited = RunCli(c.args, options);
    ASSERT_NE(unlimited.status, 70) << unlimited.err;
    int runsOutOfMemory = 0;
    for (std::size_t kib = 2048; kib <= 40960; kib += 256) {
        options.addressSpaceLimit = kib * 1024;
        options.input = c.input;
        const CliRun start = RunCli({"--version"}, options);
        // Where the system cannot even load the program, it says so and exits 127.
        if (start.status == 127) continue;
        if (start.status != 0) {
            EXPECT_EQ(start.status, 70) << kib << " KiB: " << start.err;
            EXPECT_EQ(start.err, kOutOfMemory) << kib << " KiB";
            continue;
        }
        const CliRun run = RunCli(c.args, options);
        if (run.status == 127) continue;
        if (run.status == unlimited.status) {
            EXPECT_TRUE(run.out == unlimited.out) << kib << " KiB: another answer";
            EXPECT_TRUE(run.err == unlimited.err) << kib << " KiB: another message";
            continue;
        }
        ++runsOutOfMemory;
        EXPECT_EQ(run.status, 70) << kib << " KiB";
        EXPECT_EQ(run.err, kOutOfMemory) << kib << " KiB";
        const bool wholeAnswers =
            unlimited.out.starts_with(run.out) && (run.out.empty() || run.out.back() == '\n');
        EXPECT_TRUE(wholeAnswers) << kib << " KiB: not the answers of the lines before";
        if (c.linesBefore.empty()) continue;
        options.input = c.linesBefore;
        const CliRun before = RunCli(c.args, options);
        if (before.status != 0) continue;
        EXPECT_TRUE(run.out.starts_with(before.out))
            << kib << " KiB: " << run.out.size() << " bytes of answers, not " << before.out.size();
    }
    EXPECT_GT(runsOutOfMemory, 0) << "no limit left too little memory";
}

const std::string kLinesBeforeTheLargest = [] {
    std::string lines;
    for (int n = 1; n <= 3000; ++n) lines += std::to_string(n) + "\n";
    return lines;
}();

const NoMemoryCase kNoMemoryCases[] = {
    {"LargestRomanNumeral", {"roman", "arabic", "roman", "2147483647"}, ""},
    {"LargestRomanNumeralInBatch",
     {"roman", "arabic", "roman", "--batch"},
     "4\n2147483647\n5\n2147483647\n"},
    {"MostFractionDigits", {"base", "10", "3", "--digits", "32767", "0.1"}, ""},
    {"MostFractionDigitsInBatch",
     {"base", "10", "3", "--digits", "32767", "--batch"},
     RepeatText("0.1\n", 300)},
    // The arguments are copied, and a usage message quotes them, before any conversion.
    {"UsageMessageOfALongArgument", {"base", "10", "2", "--digits", Repeat('\x01', 130000)}, ""},
    {"LongRomanArgument", {"roman", "roman", "arabic", Repeat('M', 130000)}, ""},
    {"AnswersBeforeTheLargestOnOneThread",
     {"roman", "arabic", "roman", "--batch"},
     kLinesBeforeTheLargest + "2147483647\n",
     kLinesBeforeTheLargest,
     true},
    {"AnswersBeforeTheLargestOnThreads",
     {"roman", "arabic", "roman", "--batch"},
     kLinesBeforeTheLargest + "2147483647\n",
     kLinesBeforeTheLargest},
};

INSTANTIATE_TEST_SUITE_P(Cli, NoMemory, testing::ValuesIn(kNoMemoryCases), RowName());

// Under a limit on the file size (ulimit -f) the output holds the whole answer lines that
// fit, and no part of the next; the run ends with a message and exit 74.
struct FileSizeCase {
    std::string name;
    Args args;
    std::string input;
    std::size_t limit; // bytes
    std::string out;   // what the file holds then
};

class FileSizeLimit : public testing::TestWithParam<FileSizeCase> {};

TEST_P(FileSizeLimit, KeepsTheWholeLinesThatFit)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the file size";
#endif
    const FileSizeCase& c = GetParam();
    for (const Processors processors : {Processors::All, Processors::One}) {
        CliOptions options;
        options.input = c.input;
        options.outputPath = TempPath("limited");
        options.fileSizeLimit = c.limit;
        options.oneProcessor = processors == Processors::One;
        const CliRun run = RunCli(c.args, options);
        EXPECT_EQ(run.status, 74) << ProcessorsName(processors);
        EXPECT_EQ(run.err, "corvane-cli: cannot write to standard output: "
                               + std::string(std::strerror(EFBIG)) + "\n");
        EXPECT_TRUE(ReadFile(options.outputPath) == c.out) << ProcessorsName(processors);
        std::remove(options.outputPath.c_str());
    }
}

const FileSizeCase kFileSizeCases[] = {
    {"ShortLines", kHexToDecimal, RepeatText("ff\n", 1000), 1002, RepeatText("255\n", 250)},
    {"LineBeyondTheLimit",
     {"roman", "arabic", "roman", "--batch"},
     "4\n2147483647\n",
     100000,
     "IV\n"},
    {"SingleAnswer", {"roman", "arabic", "roman", "2147483647"}, "", 100000, ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, FileSizeLimit, testing::ValuesIn(kFileSizeCases), RowName());

// --- other locale encodings -------------------------------------------------------------

TEST(AsciiLocale, BytesBeyondAsciiAreQuestionMarks)
{
    CliOptions options;
    options.locale = "C";
    EXPECT_EQ(RunCli({"base", "16", "10", "ff"}, options).out, "255\n");
    EXPECT_EQ(RunCli({"base", "16", "10", "f" + kEAcute}, options).out, "Error\n");
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", "MCM" + kEAcute}, options).out, "1900\n");
    options.input = "ff\n" + kEAcute + "\n";
    EXPECT_EQ(RunCli({"base", "16", "10", "--batch"}, options).out, "255\nError\n");
    // UTF-8's byte-order mark is no mark in this encoding; Windows reads UTF-8 whatever the
    // locale variables say.
    options.input = kByteOrderMark + "ff\n";
#ifdef _WIN32
    EXPECT_EQ(RunCli({"base", "16", "10", "--batch"}, options).out, "255\n");
#else
    EXPECT_EQ(RunCli({"base", "16", "10", "--batch"}, options).out, "Error\n");
#endif
    // Far more bad bytes than the encoding is converted at a time.
    options.input = Repeat('\xFF', 100000) + "MCM\n";
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", "--batch"}, options).out, "1900\n");
    options.input = "M" + RepeatText(kEAcute, 700000) + "M\nC" + RepeatText("M ", 700000) + "\n";
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", "--batch"}, options).out,
              "2000\n699999900\n"); // CM, then M after M
}

// A double-byte locale whose second bytes can look like ASCII letters: the text has to
// be decoded as a whole, not byte by byte.
class DoubleByteLocale : public testing::Test {
protected:
    void SetUp() override
    {
        const auto built = BuiltLocale::Options("zh_CN.GBK");
        if (!built) GTEST_SKIP() << "localedef could not build zh_CN.GBK";
        options_ = *built;
    }

    CliOptions options_;
};

// "\x81\x4D" is one GBK character (outside Windows-1252); its second byte is an "M".
const std::string kGbkCharacterEndingInM = "\x81\x4D";

TEST_F(DoubleByteLocale, CharactersAreDecodedWhole)
{
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", kGbkCharacterEndingInM + "X"}, options_).out,
              "10\n");
    EXPECT_EQ(RunCli({"base", "16", "10", "ff"}, options_).out, "255\n");
    options_.input = "X" + kGbkCharacterEndingInM + "\nIV\n";
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", "--batch"}, options_).out, "10\n4\n");
}

// A line of megabytes is read in pieces, and no piece ends inside a character: neither in a
// run of double-byte characters alone nor where blanks stand between them.
TEST_F(DoubleByteLocale, LongLinesAreDecodedWhole)
{
    options_.input = "X" + RepeatText(kGbkCharacterEndingInM, 800000) + "IV\n"
                     + RepeatText(kGbkCharacterEndingInM + " ", 600000) + "I\nV\n";
    const CliRun run = RunCli({"roman", "Roman", "Arabic", "--batch"}, options_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "14\n1\n5\n");
}

// A run of bytes that no character begins with is a run of "?", as long as it is and no
// longer: the character after it is decoded whole, wherever the run ends.
TEST_F(DoubleByteLocale, RunsOfInvalidBytesEndWhereTheyEnd)
{
    std::string input;
    std::string expected;
    for (const std::size_t run : {1, 1023, 1024, 1025, 3000, 2000000}) {
        input += "X" + Repeat('\xFF', run) + kGbkCharacterEndingInM + "\xFF" + "X\n";
        expected += "20\n"; // the M of the character is no M
        input += Repeat('\xFF', run) + "M\n";
        expected += "1000\n";
    }
    options_.input = input;
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", "--batch"}, options_).out, expected);
    EXPECT_EQ(
        RunCli({"roman", "Roman", "Arabic", "X\xFF\xFF" + kGbkCharacterEndingInM}, options_).out,
        "10\n");
}

// A long text is converted a piece at a time; a character that a piece's end cuts in
// two is still decoded whole, wherever the cut falls.
TEST_F(DoubleByteLocale, LongTextsAreDecodedWhole)
{
    std::string characters;
    for (int n = 0; n < 5000; ++n) characters += kGbkCharacterEndingInM;
    options_.input = "X" + characters + "\n" + "XX" + characters + "\n";
    EXPECT_EQ(RunCli({"roman", "Roman", "Arabic", "--batch"}, options_).out, "10\n20\n");
}

// A line of 100 MB with no byte in it that stands for an ASCII character for certain
// streams through in every locale, in bounded memory, and gets the answer of the whole line:
// the Roman letters at its end, after the characters that are not numerals.
struct LongLineCase {
    std::string name;
    std::string locale; // built with localedef unless C or C.UTF-8
    std::string filler; // one character of the locale, or a byte that is none
    std::size_t count;  // how many fill the line
};

class LongLineInAnyLocale : public testing::TestWithParam<LongLineCase> {};

TEST_P(LongLineInAnyLocale, StreamsInBoundedMemory)
{
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited";
    const LongLineCase& c = GetParam();
    std::optional<CliOptions> options;
    if (c.locale.starts_with("C")) {
        options.emplace();
        options->locale = c.locale;
    } else {
        options = BuiltLocale::Options(c.locale);
    }
    if (!options) GTEST_SKIP() << "localedef could not build " << c.locale;
    options->input = "IV\n" + RepeatText(c.filler, c.count) + "MM\nX\n";
    options->addressSpaceLimit = 48 * kMiB; // the line alone is twice as large
    const CliRun run = RunCli({"roman", "Roman", "Arabic", "--batch"}, *options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "4\n2000\n10\n");
}

const LongLineCase kLongLineCases[] = {
    {"Utf8InvalidBytes", "C.UTF-8", "\xE9", 100000000},
    {"AsciiBytesBeyondAscii", "C", "\xE9", 100000000},
    {"Latin1Letters", "de_DE.ISO-8859-1", "\xE9", 100000000},
    {"GbkCharacters", "zh_CN.GBK", "\xD6\xD0", 50000000},
    {"GbkCharactersEndingInM", "zh_CN.GBK", kGbkCharacterEndingInM, 50000000},
    // No character of these begins with the byte 0xFF.
    {"GbkInvalidBytes", "zh_CN.GBK", "\xFF", 100000000},
    {"Gb18030InvalidBytes", "zh_CN.GB18030", "\xFF", 100000000},
    {"Big5InvalidBytes", "zh_TW.BIG5", "\xFF", 100000000},
    {"ShiftJisInvalidBytes", "ja_JP.SHIFT_JIS", "\xFF", 100000000},
};

INSTANTIATE_TEST_SUITE_P(Cli, LongLineInAnyLocale, testing::ValuesIn(kLongLineCases), RowName());

// The messages stay English in every language, those of the system's errors too.
class EnglishMessages : public testing::TestWithParam<std::string> {};

TEST_P(EnglishMessages, ForFailedReadsAndWrites)
{
    std::optional<CliOptions> options = BuiltLocale::Options(GetParam());
    if (!options) GTEST_SKIP() << "localedef could not build " << GetParam();
    // This process runs in the C locale, whose texts are English.
    options->outputPath = "/dev/full";
    const CliRun write = RunCli({"base", "16", "10", "ff"}, *options);
    EXPECT_EQ(write.status, 74);
    EXPECT_EQ(write.err, "corvane-cli: cannot write to standard output: "
                             + std::string(std::strerror(ENOSPC)) + "\n");
    options->outputPath.clear();
    options->inputPath = "/"; // a directory: reading it fails
    const CliRun read = RunCli({"base", "16", "10", "--batch"}, *options);
    EXPECT_EQ(read.status, 74);
    EXPECT_EQ(read.err, "corvane-cli: cannot read standard input: "
                            + std::string(std::strerror(EISDIR)) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cli, EnglishMessages,
                         testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"),
                         [](const testing::TestParamInfo<std::string>& row) {
                             return row.param.substr(0, 2);
                         });

} // namespace
} // namespace corvane::test
