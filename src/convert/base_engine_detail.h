#pragma once
// Inner steps of the formatter, open to the tests so that every variant is checked.
#include <cstddef>

namespace corvane::detail {

// Writes count fraction digits of 0 <= fraction < 1 in base (2 to 36) to out: each step
// multiplies by the base, writes the truncation as a digit and keeps the rest.
//   FractionDigits(0.5, 16, out, 3) writes "800"
// FractionDigits picks the fastest variant the processor runs; all give the same digits.
void FractionDigits(double fraction, double base, char* out, std::size_t count);
void FractionDigitsPortable(double fraction, double base, char* out, std::size_t count);

} // namespace corvane::detail
