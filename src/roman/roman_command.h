#pragma once
// The Roman numeral window's convert command, shared by frmRoman and corvane-cli.
#include "answer.h"
#include "charset.h"
#include "numeric.h"
#include "roman.h"
#include "translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The notations by the names that the command line takes; the window's lists show them in
// the user's language.
inline constexpr std::string_view kNotationArabic = CORVANE_TRANSLATE_NOOP("corvane", "Arabic");
inline constexpr std::string_view kNotationRoman = CORVANE_TRANSLATE_NOOP("corvane", "Roman");

struct RomanConvertOutcome {
    bool ran = false;       // false: the notations were missing or the same; nothing changes
    std::string upperInput; // when ran: the input box's new, upper-cased text
    // When ran: upper-casing changed the input only from byte upperFrom to upperTo, the
    // first and one past the last that it changed; equal when the input was upper case
    // already. The input box needs rewriting only there, and only where the bytes differ.
    std::size_t upperFrom = 0;
    std::size_t upperTo = 0;
    std::string output; // when ran: the output box's new text ("Error" included)
};

// The convert command in the window's order. Nothing happens (ran = false) when a
// notation is empty, both are the same, or the source is neither "Arabic" nor "Roman".
// Otherwise the input is upper-cased by table (and stays so whatever follows; "x-i-v"
// changes from byte 0 to 5, "MCM" nowhere), then
//   Arabic -> Roman: the leading number, rounded to 32 bits, ties to even, in Roman letters
//     ("12abc" -> upperInput "12ABC", output "XII"; "2.5" -> "II")
//   Roman -> Arabic: its value in decimal digits ("mcmxcix" -> "MCMXCIX", "1999")
// The output is "Error" for 0, a negative number, a non-number, a number beyond 32 bits
// ("3000000000") and every other failure. Only a failed allocation is no failure of the
// input: it passes to the caller (std::bad_alloc), and nothing changes.
RomanConvertOutcome RunRomanConvert(std::string_view input, std::string_view fromText,
                                    std::string_view toText,
                                    const UpperCaseTable& upper = DefaultUpperCase());

// The convert command for many inputs in a row with the same notations, as the command
// line's batch runs it, in memory that does not grow with the input (the upper-cased input
// is not kept). An input comes in pieces, a piece at a time, in order (last: the input ends
// with this one; an input that comes at once is its one piece), as a line too long to hold
// does. After the last piece it appends RunRomanConvert(the whole input, fromText, toText,
// upper).output to out and says how the command ended: Error for the output marker, Result
// otherwise (also when the command does not run, and nothing is appended); before, it
// appends nothing and says nothing. Fails only when memory runs out (std::bad_alloc), and
// out is then unchanged.
//   AppendOutput("mc", false, out), AppendOutput("mxcix", true, out) -> Result, "1999"
class RomanConvertCommand {
public:
    RomanConvertCommand(std::string_view fromText, std::string_view toText,
                        const UpperCaseTable& upper = DefaultUpperCase());
    std::optional<Answer> AppendOutput(std::string_view piece, bool last, std::string& out);

private:
    bool runs_ = false; // RunRomanConvert's ran
    bool fromArabic_ = false;
    bool inPieces_ = false; // an input has begun and not ended
    UpperCaseTable upper_;  // as UpperCaseInPlace applies it
    ArabicTally tally_;
    LeadingNumberReader reader_;
};

} // namespace corvane
