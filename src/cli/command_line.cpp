#include "command_line.h"

#include "roman_command.h"

#include <algorithm>
#include <cctype>
#include <cwchar>
#include <cwctype>
#include <optional>

namespace corvane::cli {
namespace {

constexpr std::string_view kHelp = R"(Usage:
  corvane-cli base FROM TO NUMERAL [--digits N]
  corvane-cli base FROM TO --batch [--digits N]
  corvane-cli roman FROM TO TEXT
  corvane-cli roman FROM TO --batch
  corvane-cli --help | --version

Converts numbers exactly as the windows of Corvane do.

base   converts a real number from base FROM to base TO. FROM and TO are the
       bases 2 to 36, written as plain decimals ("2" to "36"). NUMERAL is made
       of the digits 0-9 and A-Z (either case) below FROM, with an optional "."
       before the fraction digits; spaces before and after it are ignored. The
       result has at most N fraction digits, cut off rather than rounded, with
       trailing zeros removed.
roman  converts a whole number between Arabic and Roman numerals. FROM and TO
       are "Arabic" and "Roman" (any case), one of each. From Arabic, the number
       that TEXT begins with is read ("." as the decimal point, an exponent
       allowed, blanks skipped) and rounded to a whole number, ties to even.
       From Roman, the letters I V X L C D M and the pairs IV IX XL XC CD CM
       are summed, and every other character is skipped.

Options:
  --batch       read one numeral per line from standard input, each line exactly
                as it stands without its line feed (a carriage return stays part
                of it), and print one line for each; lines stream through, so
                input of any length is fine
  --digits N    fraction digits, 1 to 32767 (default 15); base only, once
  --            ends the options, after the command: a numeral that begins
                with "-" follows it
  -h, --help    show this text
  --version     show the version

Output: the result, or "Error" when the input gives no acceptable result (a
digit outside the base, a Roman numeral worth nothing, a number out of range).
A base numeral that cannot be converted at all (empty, ending in ".", starting
with ".", too long, beyond the range of a double) prints the text of the "Input
Error" message on standard error; in batch mode the line "Input Error" stands
in its place.

Text: arguments and input lines are read in the encoding of the locale
(LC_ALL, LC_CTYPE, LANG) and converted to Windows-1252; characters outside it
become "?". Output is converted back.

Exit status:
  0   a result was printed; with --batch: every line was answered
  1   "Error" was printed
  2   the base numeral could not be converted (the "Input Error" message)
  64  wrong usage
  70  an internal failure (for example, out of memory)
  74  reading standard input or writing standard output failed

Examples:
  corvane-cli base 16 10 ff.8              prints 255.5
  corvane-cli base 10 3 --digits 4 0.5     prints 0.1111
  corvane-cli base 10 2 -- -5              prints Error
  corvane-cli roman arabic roman 1999      prints MCMXCIX
  seq 1 1000 | corvane-cli base 10 16 --batch
)";

constexpr std::string_view kCommandBase = "base";
constexpr std::string_view kCommandRoman = "roman";

// A base exactly as the window's lists hold it: "2" to "36", no sign, blank or
// leading zero.
std::optional<std::string> ParseBase(std::string_view text)
{
    if (text.empty() || text.size() > 2 || text[0] < '1' || text[0] > '9') return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    if (value < 2 || value > 36) return std::nullopt;
    return std::string(text);
}

// "1" to "32767", plain decimal digits.
std::optional<std::int16_t> ParseDigits(std::string_view text)
{
    if (text.empty() || text.size() > 5 || text[0] < '1' || text[0] > '9') return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                      == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> ParseNotation(std::string_view text)
{
    for (std::string_view name : {kNotationArabic, kNotationRoman})
        if (EqualsIgnoringCase(text, name)) return std::string(name);
    return std::nullopt;
}

// A byte as a shell's $'...' writes it: "\e", "\t", "\\", "\x7f".
void AppendEscaped(std::string& out, unsigned char byte)
{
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
        out.push_back('x');
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
    }
}

// An argument as a message shows it: control characters, bytes that are no character
// of the locale's encoding, and the backslash escaped, so that a message can never
// send a terminal a command.
//   "\x1b]0;x\a" -> "\e]0;x\a";  "\xff" (in UTF-8) -> "\xff";  "e-acute" stays
std::string Printable(std::string_view text)
{
    std::string shown;
#ifdef _WIN32
    // The arguments are UTF-8 made from UTF-16, so every sequence in them is whole; the
    // control characters beyond ASCII are U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F".
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 =
            byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (c1) {
            AppendEscaped(shown, byte);
            AppendEscaped(shown, static_cast<unsigned char>(text[++at]));
        } else if (byte < 0x20 || byte == 0x7F || byte == '\\')
            AppendEscaped(shown, byte);
        else
            shown.push_back(static_cast<char>(byte));
    }
#else
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        wchar_t character = 0;
        const std::size_t length =
            std::mbrtowc(&character, text.data() + at, text.size() - at, &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
            state = std::mbstate_t{}; // no character begins here
            AppendEscaped(shown, static_cast<unsigned char>(text[at++]));
            continue;
        }
        const std::string_view bytes = text.substr(at, std::max<std::size_t>(length, 1));
        if (length > 0 && std::iswprint(static_cast<std::wint_t>(character)) && character != L'\\')
            shown.append(bytes);
        else
            for (const char byte : bytes) AppendEscaped(shown, static_cast<unsigned char>(byte));
        at += bytes.size();
    }
#endif
    return shown;
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

} // namespace

std::string_view HelpText() { return kHelp; }

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args)
{
    ParsedCommandLine parsed;
    Invocation& run = parsed.invocation;
    auto usage = [&parsed](std::string message) {
        parsed.usageError = std::move(message);
        return parsed;
    };
    if (args.empty()) return usage("no command given");

    const std::string_view command = args[0];
    if (command == "--help" || command == "-h" || command == "--version") {
        if (args.size() > 1)
            return usage("unexpected argument " + Quoted(args[1]) + " after " + Quoted(command));
        run.action = command == "--version" ? Action::Version : Action::Help;
        return parsed;
    }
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
    auto note = [&fault](std::string message) {
        if (fault.empty()) fault = std::move(message);
    };
    std::vector<std::string_view> operands;
    bool digitsGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || !IsOption(arg)) {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.invocation = Invocation{};
            parsed.usageError.clear();
            return parsed;
        } else if (arg == "--batch") {
            run.batch = true;
        } else if (arg == "--digits" || arg.starts_with("--digits=")) {
            std::string_view value;
            if (arg.size() > 8)
                value = arg.substr(9);
            else if (i + 1 < args.size())
                value = args[++i];
            else {
                note("--digits needs a value");
                continue;
            }
            if (digitsGiven) note("--digits is given twice");
            digitsGiven = true;
            if (const auto digits = ParseDigits(value))
                run.digits = *digits;
            else
                note("--digits takes a count from 1 to 32767, not " + Quoted(value));
        } else {
            note("unknown option " + Quoted(arg)
                 + (arg[1] != '-' ? "; put -- before a numeral that begins with -" : ""));
        }
    }
    if (!fault.empty()) return usage(fault);

    const bool base = run.action == Action::Base;
    const std::size_t wanted = run.batch ? 2 : 3;
    if (operands.size() < wanted) {
        static constexpr std::string_view kNames[] = {"FROM", "TO"};
        const std::string_view missing = operands.size() < 2 ? kNames[operands.size()]
                                         : base              ? "NUMERAL"
                                                             : "TEXT";
        return usage(std::string(command) + ": " + std::string(missing) + " is missing");
    }
    if (operands.size() > wanted)
        return usage(std::string(command) + ": unexpected argument " + Quoted(operands[wanted])
                     + (run.batch ? "; --batch reads standard input" : ""));
    if (!base && digitsGiven) return usage("--digits belongs to the base command only");

    const auto read = base ? ParseBase : ParseNotation;
    const std::string_view kind = base ? "a base from 2 to 36" : "Arabic or Roman";
    const auto from = read(operands[0]);
    if (!from) return usage("FROM must be " + std::string(kind) + ", not " + Quoted(operands[0]));
    const auto to = read(operands[1]);
    if (!to) return usage("TO must be " + std::string(kind) + ", not " + Quoted(operands[1]));
    if (!base && *from == *to)
        return usage("roman: FROM and TO must differ, one Arabic and one Roman");
    run.fromText = *from;
    run.toText = *to;
    if (!run.batch) run.operand = std::string(operands[2]);
    return parsed;
}

} // namespace corvane::cli
