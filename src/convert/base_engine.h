#pragma once
// The base conversion engine: numeral text in a base from 2 to 36 to a double, and back.
#include "charset.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// The bases that the engine reads and writes, and that the lists offer.
inline constexpr std::int16_t kMinBase = 2;
inline constexpr std::int16_t kMaxBase = 36;

// What LetterVal gives for a character that is no digit: a value that no base accepts.
inline constexpr std::int16_t kNoDigit = kMaxBase;

// The value of the digit that the first character of Letter is: "0" to "9" give 0 to 9,
// "A" to "Z" give 10 to 35, and every other character gives kNoDigit (a lower-case
// letter, the point, a sign, a blank: only upper-cased digits reach this routine).
//   LetterVal("F") -> 15,  LetterVal("Z9") -> 35,  LetterVal("-") -> kNoDigit
// Fails for the empty text. ConvertToBase10 reads its digits from the same table of values
// without this call; outside the engine, tests call it.
std::int16_t LetterVal(std::string_view Letter);

// Parses InputNumber (upper-cased in place first) in base FromBase (kMinBase to kMaxBase),
// each digit valued as LetterVal values it.
//   ConvertToBase10("ff.8", 16) -> 255.5,  ConvertToBase10("G", 16) -> 0
// Returns 0 as soon as a digit's LetterVal is not below the base.
// Fails (Failure) when: the text is empty or begins with "."; the first "." is the last
// character; the first "." stands beyond position 32767, or there is no "." and the text
// has 32767 characters or more; there are more than 32767 fraction digits; a power of
// the base or the sum leaves the double range (a power does where its nearest double is an
// infinity); FromBase is outside 2 to 36 (checked first).
// The structural failures come before any digit; a rejected digit and an overflow count
// in the order the digits are examined (integer digits from the last one, then the fraction).
//   ConvertToBase10("Z" + 400 zeros, 10) fails,  ConvertToBase10(400 zeros + "Z", 10) -> 0
// Each power is the double nearest to the exact power of FromBase, ties to the even one
// (detail::NearestPower), the same on every platform: a subnormal, or 0, for a fraction digit
// far enough to the right. The result is bit-identical to a sum built term by term with
// those powers.
//   ConvertToBase10("1" + 23 zeros, 10) -> 1e23, the double nearest to 10^23
double ConvertToBase10(std::string& InputNumber, std::int16_t FromBase,
                       const UpperCaseTable& upper = DefaultUpperCase());

// The most characters that ConvertToBase10 takes before the first "." (its position is at
// most 32767), and after it; it fails for a text with more, whatever they are.
inline constexpr std::size_t kMostIntegerDigits = 32766;
inline constexpr std::size_t kMostFractionDigits = 32767;

// ConvertToBase10 fails for every text longer than this, whatever it holds: either there
// are too many characters before the first "." (or there is none), or after it.
inline constexpr std::size_t kLongestNumeral = kMostIntegerDigits + 1 + kMostFractionDigits;

// Writes InputNumber in base ToBase (2 to 36): the exact digits of its floor, then, when
// it has a fraction, "." and numDecimals (1 to 32767) fraction digits, cut off, not
// rounded, and stripped of trailing zeros.
//   ConvertFromBase10(255.5, 16, 15) -> "FF.8",  ConvertFromBase10(0, 10, 15) -> "0"
//   ConvertFromBase10(1 + 0x1p-52, 10, 15) -> "1."
//   ConvertFromBase10(0x1p64, 10, 15) -> "18446744073709551616"
// A negative or non-finite value gives the empty text.
// Fails (Failure) when ToBase is outside 2 to 36 or numDecimals is below 1.
std::string ConvertFromBase10(double InputNumber, std::int16_t ToBase, std::int16_t numDecimals);

// Appends the same text to out; out is left as it was when the call fails.
void AppendConvertFromBase10(double InputNumber, std::int16_t ToBase, std::int16_t numDecimals,
                             std::string& out);

} // namespace corvane
