#pragma once
// Roman numerals: lenient reading and subtractive writing.
#include "charset.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// Sums the seven letters and the six pairs CM CD XC XL IX IV, left to right, each
// character upper-cased by table (ASCII letters always); every other character is skipped.
//   ToArabic("MCMXCIX") -> 1999, ToArabic("IM") -> 1001, ToArabic("12") -> 0
// Returns 0 when the total would pass 2,147,483,647. Never throws.
std::int32_t ToArabic(std::string_view text, const UpperCaseTable& upper = DefaultUpperCase());

// ToArabic for a text that comes in pieces, as a line too long to hold does: Total() after
// Add(a), Add(b), ... is ToArabic(a + b + ...). A pair may span two pieces.
class ArabicTally {
public:
    explicit ArabicTally(const UpperCaseTable& upper = DefaultUpperCase());
    void Add(std::string_view piece);
    std::int32_t Total() const;
    void Clear(); // ready for the next text

private:
    std::array<unsigned char, 256> letterOf_; // each byte as its numeral letter
    std::int64_t total_ = 0;
    unsigned char pending_ = 0; // a letter that may begin a pair with the next piece's first
};

// Subtractive notation with the thousands as a run of "M".
//   ToRoman(1999) -> "MCMXCIX", ToRoman(4000) -> "MMMM"
// Returns the empty text for 0 and every negative number. Fails only when there is no
// memory for the letters (std::bad_alloc), which is no failure of the number.
std::string ToRoman(std::int32_t number);

// Appends ToRoman(number) to out: false, with out unchanged, where ToRoman gives the empty
// text (0, a negative number); out is unchanged too when it fails as ToRoman does.
bool AppendToRoman(std::int32_t number, std::string& out);

} // namespace corvane
