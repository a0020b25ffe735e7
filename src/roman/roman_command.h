#pragma once
// The Roman numeral window's convert command, shared by frmRoman and corvane-cli.
#include "charset.h"

#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kNotationArabic = "Arabic";
inline constexpr std::string_view kNotationRoman = "Roman";

struct RomanConvertOutcome {
    bool ran = false;       // false: the notations were missing or the same; nothing changes
    std::string upperInput; // when ran: the input box's new, upper-cased text
    std::string output;     // when ran: the output box's new text ("Error" included)
};

// Never throws: a failure shows "Error".
RomanConvertOutcome RunRomanConvert(std::string_view input, std::string_view fromText,
                                    std::string_view toText,
                                    const UpperCaseTable& upper = DefaultUpperCase());

} // namespace corvane
