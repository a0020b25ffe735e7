#pragma once
// Roman numerals: lenient reading and subtractive writing.
#include "charset.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// Sums the seven letters and the six pairs CM CD XC XL IX IV, left to right, each
// character upper-cased by table (ASCII letters always); every other character is skipped.
//   ToArabic("MCMXCIX") -> 1999, ToArabic("IM") -> 1001, ToArabic("12") -> 0
// Returns 0 when the total would pass 2,147,483,647. Never throws.
std::int32_t ToArabic(std::string_view text, const UpperCaseTable& upper = DefaultUpperCase());

// Subtractive notation with the thousands as a run of "M".
//   ToRoman(1999) -> "MCMXCIX", ToRoman(4000) -> "MMMM"
// Returns the empty text for 0 and every negative number. Never throws.
std::string ToRoman(std::int32_t number);

} // namespace corvane
