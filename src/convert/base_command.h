#pragma once
// The base converter's convert command, shared by the main window and corvane-cli.
#include "charset.h"
#include "numeric.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kErrorMarker = "Error";
inline constexpr std::string_view kInputErrorTitle = "Input Error";
inline constexpr std::string_view kInputErrorText =
    "An error has occured.\nYou must enter a whole input number, the input base, as well as the "
    "output base.";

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
// Never throws: every failure ends in failed = true, with the failure's message as the
// reason (a base text that is empty, not a number or outside 2 to 36 included).
//   RunBaseConvert("  ff  ", "16", "10", 15) -> 2 and 2 blanks, trimmedInput "ff", output "255"
//   RunBaseConvert("2", "2", "10", 15)       -> output "Error" (2 is no binary digit)
//   RunBaseConvert("12", "", "10", 15)       -> failed, trimmedInput "12"
BaseConvertOutcome RunBaseConvert(std::string_view input, std::string_view fromBaseText,
                                  std::string_view toBaseText, std::int16_t numDecimals,
                                  const NumberFormat& format = {},
                                  const UpperCaseTable& upper = DefaultUpperCase());

// The precision command's rule: the entry (empty for Cancel) by the number text
// conversion, floor, absolute value, rounding to 16 bits; 0 and every failure give 15.
//   PrecisionFromEntry("-3.2") -> 4,  PrecisionFromEntry("32768") -> 15
std::int16_t PrecisionFromEntry(std::string_view entry, const NumberFormat& format = {});

inline constexpr std::int16_t kDefaultDecimals = 15;

} // namespace corvane
