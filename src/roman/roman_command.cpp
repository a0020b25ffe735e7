#include "roman_command.h"

#include "base_command.h"
#include "numeric.h"
#include "roman.h"

namespace corvane {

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
