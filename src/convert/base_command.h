#pragma once
// The base converter's convert command, shared by the main window and corvane-cli.
#include "answer.h"
#include "base_engine_detail.h"
#include "charset.h"
#include "numeric.h"
#include "translatable.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The windows show these in the user's language; the command line prints them as they are.
inline constexpr std::string_view kInputErrorTitle =
    CORVANE_TRANSLATE_NOOP("corvane", "Input Error");
inline constexpr std::string_view kInputErrorText = CORVANE_TRANSLATE_NOOP(
    "corvane", "An error has occured.\nYou must enter a whole input number, the input base, as "
               "well as the output base.");

struct BaseConvertOutcome {
    // The edit of the input box, made whatever else happens: this many spaces go from its
    // start and from its end (a text of spaces alone goes from the start). Nothing else in
    // the box changes, so a character that the engine's copy holds as "?" stays as typed.
    std::size_t leadingBlanks = 0;
    std::size_t trailingBlanks = 0;
    std::string trimmedInput;  // the input without those spaces: the text that is parsed
    bool failed = false;       // true: the "Input Error" branch; output is then unused
    std::string failureReason; // what failed, when failed
    std::string output;        // the output box's new text ("Error" included)
};

// Runs the convert command on the input text and the two lists' texts (empty while
// nothing is chosen): trims spaces, reads the source base, parses the upper-cased copy,
// reads the target base, formats with numDecimals digits, and decides on "Error".
// Every failure ends in failed = true, with the failure's message as the reason (a base
// text that is empty, not a number or outside 2 to 36 included); only a failed allocation
// is no failure of the input, and passes to the caller (std::bad_alloc).
//   RunBaseConvert("  ff  ", "16", "10", 15) -> 2 and 2 blanks, trimmedInput "ff", output "255"
//   RunBaseConvert("2", "2", "10", 15)       -> output "Error" (2 is no binary digit)
//   RunBaseConvert("12", "", "10", 15)       -> failed, trimmedInput "12"
BaseConvertOutcome RunBaseConvert(std::string_view input, std::string_view fromBaseText,
                                  std::string_view toBaseText, std::int16_t numDecimals,
                                  const NumberFormat& format = {},
                                  const UpperCaseTable& upper = DefaultUpperCase());

// The convert command for many inputs in a row with the same lists and precision, as the
// command line's batch runs it: the lists' texts are read once, and the outcome's texts keep
// their capacity from input to input. upper must outlive the command.
class BaseConvertCommand {
public:
    BaseConvertCommand(std::string_view fromBaseText, std::string_view toBaseText,
                       std::int16_t numDecimals, const NumberFormat& format = {},
                       const UpperCaseTable& upper = DefaultUpperCase());

    // Makes outcome what RunBaseConvert(input, fromBaseText, toBaseText, numDecimals,
    // format, upper) returns, and fails as it does.
    void Run(std::string_view input, BaseConvertOutcome& outcome);

    // The lighter form of Run, for callers that need neither the trimmed text nor the
    // failure's reason, on an input that comes in pieces, a piece at a time, in order (last:
    // the input ends with this one), as a line too long to hold does. An input that comes
    // at once, as its one piece, is read where it lies. Of the pieces before the last the
    // command keeps what it can use: the text from its first non-blank on up to the longest
    // numeral (kLongestNumeral), and beyond that only whether another non-blank follows,
    // which makes the trimmed text too long to parse whatever it holds. After the last piece
    // it appends the outcome's output to out and says how the command ended (Error: the
    // output is "Error"; InputError: the failure branch, and out is unchanged); before, it
    // appends nothing and says nothing. Fails only as Run does, when memory runs out.
    //   AppendOutput("ff", true, out)                              -> Result, "255" (16 to 10)
    //   AppendOutput("  1", false, out), AppendOutput("0 ", true, out) -> Result, "16"
    std::optional<Answer> AppendOutput(std::string_view piece, bool last, std::string& out);

private:
    // A list's text read as a base, or the failure that reading it gave.
    struct ListBase {
        std::int16_t base = 0;
        std::exception_ptr failure;
        std::int16_t Get() const;
    };
    static ListBase ReadListBase(std::string_view text, const NumberFormat& format);

    // Everything after the trimming: appends the output to out, or fails. True when the
    // output is the marker "Error".
    bool AppendAfterTrim(std::string_view trimmed, std::string& out);
    // AppendOutput of an input that came at once.
    Answer AppendWholeOutput(std::string_view input, std::string& out);
    // Keeps what the command can use of a piece of the input.
    void Hold(std::string_view piece);

    ListBase from_;
    ListBase to_;
    std::int16_t numDecimals_;
    const UpperCaseTable& upper_;
    // The digits of the source base: the shared tables of the default upper case, or the
    // command's own.
    const detail::DigitTable* defaultDigits_ = nullptr;
    detail::DigitTable digitsOfUpperCase_{};
    std::string parsed_; // the upper-cased copy that the double steps parse
    // An input in pieces: what is held of it, whether it is too long to parse, and whether
    // its last piece is still to come.
    std::string held_;
    bool tooLong_ = false;
    bool inPieces_ = false;
};

// The precision command's rule: the entry (empty for Cancel) by the number text
// conversion, floor, absolute value, rounding to 16 bits; 0 and every failure give 15. A
// failed allocation passes to the caller (std::bad_alloc).
//   PrecisionFromEntry("-3.2") -> 4,  PrecisionFromEntry("32768") -> 15
std::int16_t PrecisionFromEntry(std::string_view entry, const NumberFormat& format = {});

inline constexpr std::int16_t kDefaultDecimals = 15;

} // namespace corvane
