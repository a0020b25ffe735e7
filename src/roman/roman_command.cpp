#include "roman_command.h"

#include "base_command.h"
#include "numeric.h"
#include "roman.h"

#include <cstring>

namespace corvane {

namespace {

// The first byte at which a and b (of one length) differ, or their length. Equal stretches
// are skipped a block at a time: the longest numeral is two million letters.
std::size_t FirstDifference(std::string_view a, std::string_view b)
{
    constexpr std::size_t kBlock = 64;
    std::size_t at = 0;
    while (at + kBlock <= a.size() && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0)
        at += kBlock;
    while (at < a.size() && a[at] == b[at]) ++at;
    return at;
}

// One past the last byte at which a and b differ, or from if none does after it.
std::size_t EndOfDifference(std::string_view a, std::string_view b, std::size_t from)
{
    constexpr std::size_t kBlock = 64;
    std::size_t end = a.size();
    while (end >= from + kBlock
           && std::memcmp(a.data() + end - kBlock, b.data() + end - kBlock, kBlock) == 0)
        end -= kBlock;
    while (end > from && a[end - 1] == b[end - 1]) --end;
    return end;
}

} // namespace

RomanConvertOutcome RunRomanConvert(std::string_view input, std::string_view fromText,
                                    std::string_view toText, const UpperCaseTable& upper)
{
    RomanConvertOutcome outcome;
    // A missing or repeated notation is passed over in silence.
    if (fromText == toText || fromText.empty() || toText.empty()) return outcome;
    const bool fromArabic = fromText == kNotationArabic;
    if (!fromArabic && fromText != kNotationRoman) return outcome;

    try {
        outcome.upperInput.assign(input);
    } catch (const std::exception&) {
        // Without a copy there is no upper-cased text to write back: change nothing
        // rather than blank the input box.
        return outcome;
    }
    outcome.ran = true;
    try {
        UpperCaseInPlace(outcome.upperInput, upper);
        outcome.upperFrom = FirstDifference(input, outcome.upperInput);
        outcome.upperTo = EndOfDifference(input, outcome.upperInput, outcome.upperFrom);
        if (fromArabic) {
            const std::int32_t number = RoundToInt32(ReadLeadingNumber(outcome.upperInput));
            outcome.output = ToRoman(number);
            if (outcome.output.empty()) outcome.output = kErrorMarker;
        } else {
            const std::int32_t number = ToArabic(outcome.upperInput, upper);
            outcome.output = number == 0 ? std::string(kErrorMarker) : std::to_string(number);
        }
    } catch (const std::exception&) {
        outcome.output = kErrorMarker;
    }
    return outcome;
}

} // namespace corvane
