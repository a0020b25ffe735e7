#pragma once
// The numeric conversions that several commands share.
#include "numeric_detail.h"

#include <cstdint>
#include <string_view>

namespace corvane {

// Rounding conversions: the nearest integer, ties to the even one
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Fails (Failure) outside the type's range and for NaN.
std::int16_t RoundToInt16(double x);
std::int32_t RoundToInt32(double x);

// The user's number conventions, as single Windows-1252 characters.
struct NumberFormat {
    char decimalPoint = '.';
    char groupSeparator = ',';
};

// Number text conversion: text to a double by the user's conventions.
// Leading and trailing blanks are allowed, then an optional sign, digits with optional
// group separators, an optional decimal point and fraction, an optional exponent.
// Fails for empty text, text that is not a number, and a number beyond the double range.
//   NumberTextToDouble("3.7", {'.', ','}) -> 3.7
//   NumberTextToDouble("3,7", {',', '.'}) -> 3.7
//   NumberTextToDouble("abc", ...)        -> fails
double NumberTextToDouble(std::string_view text, const NumberFormat& format);

// The same, then the rounding conversion to 16 bits.
std::int16_t NumberTextToInt16(std::string_view text, const NumberFormat& format);

// Leading-number reading: the number that text begins with, "." as the decimal point
// whatever the locale, optional sign, optional exponent (E or e), with spaces, tabs and
// line feeds skipped wherever they stand. Reading stops at the first character that
// cannot continue the number; text that does not begin with a number reads as 0.
// Never fails; beyond the double range it gives an infinity.
//   ReadLeadingNumber("12abc") -> 12,  ReadLeadingNumber(" 1 e3") -> 1000,
//   ReadLeadingNumber("1,000") -> 1,   ReadLeadingNumber("abc") -> 0
double ReadLeadingNumber(std::string_view text);

// ReadLeadingNumber for a text that comes in pieces, as a line too long to hold does: Value()
// after Add(a), Add(b), ... is ReadLeadingNumber(a + b + ...). It keeps at most a few hundred
// digits, however long the number.
class LeadingNumberReader {
public:
    // False once the number has ended: nothing that follows can change it.
    bool Add(std::string_view piece);
    double Value() const;

private:
    enum class State { Start, Integer, Fraction, Marker, ExponentSign, Exponent, Done };
    detail::DecimalBuilder number_;
    State state_ = State::Start;
    bool anyDigit_ = false;
};

} // namespace corvane
