#pragma once
// What a convert command shows, the same for the base converter's and the Roman numeral
// window's commands.
#include "translatable.h"

#include <string_view>

namespace corvane {

// The output marker: what a convert command shows when its input gives no acceptable result.
// The windows show it in the user's language; the command line prints it as it is.
inline constexpr std::string_view kErrorMarker = CORVANE_TRANSLATE_NOOP("corvane", "Error");

// How a run of a convert command ended.
enum class Answer {
    Result,     // a converted number
    Error,      // the output marker
    InputError, // the base converter's failure branch: no output, the "Input Error" message
};

} // namespace corvane
