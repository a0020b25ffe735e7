#pragma once
// Inner steps of the parser and the formatter. The convert command takes the digit tables
// and ConvertCopyToBase10; the other steps are the engine's own, open here to the tests and
// fuzz targets so that each is checked on its own against what it stands in for.
#include "base_engine.h"
#include "charset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::detail {

// Digit values in one base by byte code: the value of the code's upper-case form (by table,
// ASCII letters always) when that form is a digit 0 to 9 or A to Z below the base, and -1
// for every other code.
using DigitTable = std::array<std::int8_t, 256>;
DigitTable DigitsOfUpperCase(const UpperCaseTable& upper, std::int16_t base);
// DigitsOfUpperCase(DefaultUpperCase(), base), made once for each base 2 to 36.
const DigitTable& DefaultDigits(std::int16_t base);

// What ConvertToBase10 gives text as a whole number, without the double steps, where they
// are provably exact for it: text holds only digits of base (2 to 36; digits is the
// DigitTable of that base, and says what a digit is) and its value is at most 2^53, so that
// every power the steps use is at most 2^53 and exact, and every term and every partial sum
// is a whole double without rounding. False where that does not hold; the double steps
// decide then.
//   ExactWholeValue("ff", 16, table, value) -> true, value 255
//   ExactWholeValue("ff.8", 16, table, value) -> false
// Called by the engine; outside it, by tests and fuzz targets only.
bool ExactWholeValue(std::string_view text, std::int16_t base, const DigitTable& digits,
                     std::uint64_t& value);

// ConvertToBase10 for a caller that keeps its text as it is, as the convert command does:
// the same value, the same failures, in the same order. digits is DigitsOfUpperCase(upper,
// FromBase) (or DefaultDigits(FromBase) for the default upper case). A whole numeral that
// ExactWholeValue takes is read from text directly; any other is copied into upperCopy, whose
// capacity the caller keeps from call to call, upper-cased there and parsed.
//   ConvertCopyToBase10("ff.8", 16, DefaultUpperCase(), DefaultDigits(16), copy) -> 255.5,
//   copy "FF.8"
double ConvertCopyToBase10(std::string_view text, std::int16_t FromBase,
                           const UpperCaseTable& upper, const DigitTable& digits,
                           std::string& upperCopy);

// ConvertToBase10's checks and double steps on an upper-cased text, without the shortcut of
// ExactWholeValue (the same failures and the same bits). Called by the engine; outside it,
// by tests and fuzz targets only.
double SumOfTerms(std::string_view upperText, std::int16_t base);

// The message of the failure that ConvertToBase10 gives text for its shape alone, before
// it reads any digit (empty, no digit before the first ".", none after it, too long), or
// null for a text of a sound shape; without a throw, for callers that answer many texts.
//   ShapeFailure("12.") -> "no fraction digits after the point",  ShapeFailure("1.5") -> null
// ShapeFailure answers the common texts inline, ShapeFailureWithSearch every text.
const char* ShapeFailureWithSearch(std::string_view text) noexcept;
inline const char* ShapeFailure(std::string_view text) noexcept
{
    // Only a text that is empty, begins or ends with a point, or is long can fail for its
    // shape; the others need no search for the point.
    if (!text.empty() && text.front() != '.' && text.back() != '.'
        && text.size() <= kMostIntegerDigits) {
        return nullptr;
    }
    return ShapeFailureWithSearch(text);
}

// Writes count fraction digits of 0 <= fraction < 1 in base (2 to 36) to out: each step
// multiplies by the base, writes the truncation as a digit and keeps the rest.
//   FractionDigits(0.5, 16, out, 3) writes "800"
// FractionDigits picks the fastest variant the processor runs; all give the same digits.
// The formatter calls FractionDigits; tests call both, FractionDigitsPortable only they.
void FractionDigits(double fraction, double base, char* out, std::size_t count);
void FractionDigitsPortable(double fraction, double base, char* out, std::size_t count);

} // namespace corvane::detail
