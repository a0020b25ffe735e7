/*
 * Turns the program's arguments into an invocation to run or one usage message, and builds the
 * help text. The parser settles the command word first, then sorts the remaining arguments into
 * options and operands in one pass, and checks the operands' number and values last. Faults met in
 * that pass are held back until it ends, because a help switch further on overrides them. An
 * argument that a message complains of is quoted and escaped before it is shown. The help is a
 * template whose limits come from constants, the digit limit being the one that the parser itself
 * enforces.
 */
#include "command_line.h"

#include "base_engine.h"
#include "charset.h"
#include "roman_command.h"
#include "system.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace corvane::cli {
namespace {

// The help, with the figures and the system's own paragraphs put in where it names them
// in braces.
constexpr std::string_view kHelp = R"(Usage:
  corvane-cli base FROM TO NUMERAL [--digits N]
  corvane-cli base FROM TO --batch [--digits N]
  corvane-cli roman FROM TO TEXT
  corvane-cli roman FROM TO --batch
  corvane-cli --help | --version

Converts numbers exactly as the windows of Corvane do.

base   converts a real number from base FROM to base TO. FROM and TO are the
       bases {min} to {max}, written as plain decimals ("{min}" to "{max}"). NUMERAL is made
       of the digits 0-9 and A-Z (either case) below FROM, with an optional "."
       before the fraction digits; spaces before and after it are ignored. The
       result has at most N fraction digits, cut off rather than rounded, with
       trailing zeros removed; where all are zeros, the point stays alone.
roman  converts a whole number between Arabic and Roman numerals. FROM and TO
       are "Arabic" and "Roman" (any case), one of each. From Arabic, the number
       that TEXT begins with is read ("." as the decimal point, an exponent
       allowed, blanks skipped) and rounded to a whole number, ties to even.
       From Roman, the letters I V X L C D M and the pairs IV IX XL XC CD CM
       are summed, and every other character is skipped.

Options:
  --batch       read one numeral per line from standard input and print one
                line for each; lines stream through, so input of any length is
                fine
  --digits N    fraction digits, 1 to {most} (default {default}), also written
                --digits=N; base only, once
  --            ends the options, after the command: a numeral that begins
                with "-" follows it
  -h, --help    show this text, also after a command whatever else is wrong
{native}  --version     show the version

Output: the result, or "Error" when the input gives no acceptable result (a
digit outside the base, a Roman numeral worth nothing, a number out of range).
A base numeral that cannot be converted at all (empty, ending in ".", starting
with ".", too long: over {integer} characters before the point or {fraction} after it,
beyond the range of a double) prints the text of the "Input Error" message on
standard error; in batch mode the line "Input Error" stands in its place. When
memory runs out, a batch stops after the answers of the lines before the one
that ran out.

Line ends, on every system: a batch line ends with a line feed, or with a
carriage return and a line feed as in a Windows text file; either is no part
of the numeral, and the answer line ends as its line did. Every other line that
the program writes ends with a line feed alone.

{text}
Exit status:
  0   a result was printed; with --batch: every line was answered
  1   "Error" was printed
  2   the base numeral could not be converted (the "Input Error" message)
  64  wrong usage
  70  an internal failure, such as running out of memory
  74  reading standard input or writing standard output failed

Examples:
  corvane-cli base 16 10 ff.8              prints 255.5
  corvane-cli base 10 3 --digits 4 0.5     prints 0.1111
  corvane-cli base 10 2 -- -5              prints Error
  corvane-cli roman arabic roman 1999      prints MCMXCIX
  {example}
)";

// The largest digit count: NUMDECIMALS is a 16-bit number.
constexpr std::int16_t kMostDigits = std::numeric_limits<std::int16_t>::max();

// Fills the braces of kHelp. A new field in the template needs its entry in the table here, or its
// braces are printed as they stand.
std::string MakeHelp()
{
    const std::string native(os::NativeHelpSwitch());
    // The native switch is padded to 14 characters after two blanks, so its description starts in
    // the same column as the other options': a switch of two characters gets 12 blanks. It must
    // not be longer than 14, since the subtraction is unsigned. The value carries its own line
    // end, so an empty switch leaves no blank line before --version.
    const std::pair<std::string_view, std::string> fields[] = {
        {"{min}", std::to_string(kMinBase)},
        {"{max}", std::to_string(kMaxBase)},
        {"{most}", std::to_string(kMostDigits)},
        {"{integer}", std::to_string(kMostIntegerDigits)},
        {"{fraction}", std::to_string(kMostFractionDigits)},
        {"{default}", std::to_string(kDefaultDecimals)},
        {"{native}", native.empty() ? ""
                                    : "  " + native + std::string(14 - native.size(), ' ')
                                          + "show this text, as --help does\n"},
        {"{text}", std::string(os::HelpOnText())},
        {"{example}", std::string(os::HelpBatchExample())},
    };
    // Each field is replaced until no occurrence is left, as {min} and {max} stand in the text
    // more than once. A value must therefore not contain its own field, or the loop would not end.
    std::string help(kHelp);
    for (const auto& [field, value] : fields)
        for (std::size_t at; (at = help.find(field)) != std::string::npos;)
            help.replace(at, field.size(), value);
    return help;
}

constexpr std::string_view kCommandBase = "base";
constexpr std::string_view kCommandRoman = "roman";

// A base exactly as the window's lists hold it: "2" to "36", no sign, blank or
// leading zero.
std::optional<std::string> ParseBase(std::string_view text)
{
    // The first character may not be "0", which refuses "0" and "08" along with signs and blanks.
    // Two characters at most keep the sum below within two digits.
    if (text.empty() || text.size() > 2 || text[0] < '1' || text[0] > '9') return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // "16" gives 1 * 10 + 6 = 16. A number such as "37" also gets this far, and the range test
    // turns it away.
    const int value = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    if (value < kMinBase || value > kMaxBase) return std::nullopt;
    return std::string(text);
}

// "1" to "32767", plain decimal digits.
std::optional<std::int16_t> ParseDigits(std::string_view text)
{
    // Five characters at most keep the value at 99999 or less, so the int below cannot overflow.
    if (text.empty() || text.size() > 5 || text[0] < '1' || text[0] > '9') return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // This has to come before the cast: "40000" passes the digit loop but does not fit 16 bits.
    if (value > kMostDigits) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// Returns the constant's own spelling, not the user's, so that "ROMAN" and "roman" give equal
// texts and ParseCommandLine can compare FROM with TO directly.
std::optional<std::string> ParseNotation(std::string_view text)
{
    for (std::string_view name : {kNotationArabic, kNotationRoman})
        if (EqualsIgnoringAsciiCase(text, name)) return std::string(name);
    return std::nullopt;
}

// A byte as a shell's $'...' writes it: "\e", "\t", "\\", "\x7f".
void AppendEscaped(std::string& out, unsigned char byte)
{
    // The two tables run in parallel: a byte's position in kNamed is its letter's position in
    // kLetters, so a tab, at 2, gives "t". An entry added to one needs its partner at the same
    // place in the other.
    static constexpr std::string_view kNamed = "\a\b\t\n\v\f\r";
    static constexpr char kLetters[] = "abtnvfr";
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('\\');
    if (const std::size_t at = kNamed.find(static_cast<char>(byte)); at != std::string_view::npos)
        out.push_back(kLetters[at]);
    else if (byte == 0x1B)
        out.push_back('e');
    else if (byte == '\\')
        out.push_back('\\');
    else {
        // Two digits are written even for small bytes, the high half first: 0x07 would be "07",
        // 0x9b is "9b". The byte is unsigned so that the shift gives an index from 0 to 15 for
        // bytes above 0x7f too.
        out.push_back('x');
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
    }
}

// The format characters (Unicode's class Cf, as of Unicode 15): invisible, but they can
// reorder or hide the text around them.
constexpr std::pair<char32_t, char32_t> kFormatCharacters[] = {
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},
    {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// A character that a message shows as it is: no control character (C0, C1 and delete), no
// format character, no line or paragraph separator, no backslash.
bool ShowsAsItIs(char32_t character)
{
    // The backslash counts as not showable so that an escape written by AppendEscaped cannot be
    // confused with the same characters typed by the user.
    if (character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == '\\'
        || character == 0x2028 || character == 0x2029)
        return false;
    // Both ends of a range belong to it; a single character is a range with equal ends.
    return std::none_of(std::begin(kFormatCharacters), std::end(kFormatCharacters),
                        [character](const std::pair<char32_t, char32_t>& range) {
                            return character >= range.first && character <= range.second;
                        });
}

// An argument as a message shows it: control and format characters, bytes that are no
// character of the locale's encoding, and the backslash escaped byte by byte, so that a
// message can never send a terminal a command, nor be reordered or hidden on the screen.
//   "\x1b]0;x\a" -> "\e]0;x\a";  "\xff" (in UTF-8) -> "\xff";  U+202E -> "\xe2\x80\xae";
//   "e-acute" stays
std::string Printable(std::string_view text)
{
    std::string shown;
    // The conversion state lives outside the loop and is handed to each CharacterAt call in turn.
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        std::size_t length = os::CharacterAt(text.substr(at), state, character);
        // Decided before the length is raised to 1, so that a byte that begins no character is
        // escaped instead of shown.
        const bool asItIs = length > 0 && ShowsAsItIs(character);
        length = std::max<std::size_t>(length, 1); // no character begins here: one byte
        for (const char byte : text.substr(at, length)) {
            if (asItIs)
                shown.push_back(byte);
            else
                AppendEscaped(shown, static_cast<unsigned char>(byte));
        }
        // The length is at least 1 here, which is what makes the loop end on bytes that cannot be
        // decoded.
        at += length;
    }
    return shown;
}

// The quotes mark where the argument begins and ends, so that even an empty one can be seen in a
// message, as ''.
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    quoted += Printable(text);
    quoted += '\'';
    return quoted;
}

// A lone "-" and an empty argument are operands. A negative number such as "-5" counts as an
// option until "--" has been passed.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// The option of the digit count, with its value as the next argument or attached.
constexpr std::string_view kDigits = "--digits";
// The "=" belongs to the prefix, so "--digitsX" matches neither form and is reported as unknown.
constexpr std::string_view kDigitsWithValue = "--digits=";

// The native switch is compared only where the system has one; without that test an empty argument
// would equal an empty switch and ask for help.
bool IsHelpSwitch(std::string_view arg)
{
    return arg == "--help" || arg == "-h"
           || (!os::NativeHelpSwitch().empty() && arg == os::NativeHelpSwitch());
}

} // namespace

const std::string& HelpText()
{
    // Built on the first call and kept, so the returned reference stays good for later calls.
    static const std::string help = MakeHelp();
    return help;
}

// A message in usageError means that the invocation may be half filled, so a caller must look
// there first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine parsed;
    Invocation& run = parsed.invocation;
    // Stores the message and returns a copy of parsed, so that a fault ends the parsing in one
    // return statement.
    auto usage = [&parsed](std::string message) {
        parsed.usageError = std::move(message);
        return parsed;
    };
    if (args.empty()) return usage("no command given");

    const std::string_view command = args[0];
    // In first place these switches stand alone: "--help base" is a usage error, while "base
    // --help" shows the help.
    if (IsHelpSwitch(command) || command == "--version") {
        if (args.size() > 1)
            return usage("unexpected argument " + Quoted(args[1]) + " after " + Quoted(command));
        run.action = command == "--version" ? Action::Version : Action::Help;
        return parsed;
    }
    // Asked before IsOption, which would also match "--" and call it an unknown option.
    if (command == "--")
        return usage("the command comes before --, as in corvane-cli base FROM TO -- NUMERAL");
    if (command == kCommandBase)
        run.action = Action::Base;
    else if (command == kCommandRoman)
        run.action = Action::Roman;
    else if (IsOption(command))
        return usage("unknown option " + Quoted(command));
    else
        return usage("unknown command " + Quoted(command) + "; the commands are base and roman");

    // The first fault found is reported, unless --help comes later.
    std::string fault;
    // Only the first fault is kept, and the loop goes on after it, so that a later help switch is
    // still reached.
    auto note = [&fault](std::string message) {
        if (fault.empty()) fault = std::move(message);
    };
    // These are views into args; what the invocation keeps of them is copied into strings at the
    // end.
    std::vector<std::string_view> operands;
    bool digitsGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // After "--" even "--help" and "--batch" are operands. The help switch is asked for
        // separately because the native one need not begin with "-".
        if (optionsEnded || (!IsOption(arg) && !IsHelpSwitch(arg))) {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (IsHelpSwitch(arg)) {
            // The reset drops what earlier options set, and a fault noted so far is never
            // reported. No action is set here, so a default Invocation has to be the one that asks
            // for help.
            parsed.invocation = Invocation{};
            parsed.usageError.clear();
            return parsed;
        } else if (arg == "--batch") {
            run.batch = true;
        } else if (arg == kDigits || arg.starts_with(kDigitsWithValue)) {
            // Whatever follows a bare "--digits" is taken as its value, except a help switch:
            // "--digits --batch" is reported as a bad count. "--digits=" gives an empty value,
            // which ParseDigits refuses.
            std::string_view value;
            if (arg.starts_with(kDigitsWithValue))
                value = arg.substr(kDigitsWithValue.size());
            else if (i + 1 < args.size() && !IsHelpSwitch(args[i + 1])) // help goes before all
                value = args[++i];
            else {
                // The index has not moved on, so a help switch that stood in the value's place is
                // handled in the next turn.
                note("--digits needs a value");
                continue;
            }
            // A repeated option still has its value taken, so that the value does not end up among
            // the operands.
            if (digitsGiven) note("--digits is given twice");
            digitsGiven = true;
            if (const auto digits = ParseDigits(value))
                run.digits = *digits;
            else
                note("--digits takes a count from 1 to " + std::to_string(kMostDigits) + ", not "
                     + Quoted(value));
        } else {
            // Only arguments that IsOption accepts get here, so arg[1] exists. "-5" gets the hint
            // about "--", while "--five" does not.
            note("unknown option " + Quoted(arg)
                 + (arg[1] != '-' ? "; put -- before a numeral that begins with -" : ""));
        }
    }
    // Option faults go before operand faults: "base --five" is told of the option, not of the
    // missing FROM.
    if (!fault.empty()) return usage(fault);

    const bool base = run.action == Action::Base;
    // A batch takes only FROM and TO, as its numerals come from standard input.
    const std::size_t wanted = run.batch ? 2 : 3;
    if (operands.size() < wanted) {
        static constexpr std::string_view kNames[] = {"FROM", "TO"};
        // The number of operands given is also the index of the first one missing: none gives
        // FROM, one gives TO. Two are too few only without --batch, when the numeral or text is
        // missing.
        const std::string_view missing = operands.size() < 2 ? kNames[operands.size()]
                                         : base              ? "NUMERAL"
                                                             : "TEXT";
        return usage(std::string(command) + ": " + std::string(missing) + " is missing");
    }
    // The first operand too many is the one named: "base 16 10 --batch ff" complains of 'ff'.
    if (operands.size() > wanted)
        return usage(std::string(command) + ": unexpected argument " + Quoted(operands[wanted])
                     + (run.batch ? "; --batch reads standard input" : ""));
    // The flag is asked, not run.digits, since a count equal to the default would look as if none
    // had been given.
    if (!base && digitsGiven) return usage("--digits belongs to the base command only");

    // Both parsers take a view and return an optional string, so one pointer serves either command
    // and the checks below are written once.
    const auto read = base ? ParseBase : ParseNotation;
    const std::string kind =
        base ? "a base from " + std::to_string(kMinBase) + " to " + std::to_string(kMaxBase)
             : "Arabic or Roman";
    const auto from = read(operands[0]);
    if (!from) return usage("FROM must be " + kind + ", not " + Quoted(operands[0]));
    const auto to = read(operands[1]);
    if (!to) return usage("TO must be " + kind + ", not " + Quoted(operands[1]));
    // Equal bases are allowed for base; only roman needs two different sides.
    if (!base && *from == *to)
        return usage("roman: FROM and TO must differ, one Arabic and one Roman");
    run.fromText = *from;
    run.toText = *to;
    // In a batch there are just two operands, so operands[2] may be read only without it.
    if (!run.batch) run.operand = std::string(operands[2]);
    return parsed;
}

} // namespace corvane::cli
