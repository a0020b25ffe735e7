#include "numeric.h"

#include "failure.h"
#include "numeric_detail.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace corvane {

namespace {

// Rounds down, then steps up by one past the half, or at the half when the floor is odd: 2.5 has
// floor 2 and stays 2, while -2.5 has floor -3 and becomes -2.
template <typename Int>
Int RoundToInt(double x, const char* failureMessage)
{
    double rounded = std::floor(x);
    const double fraction = x - rounded; // exact for every finite double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    // The limits apply to the rounded value, so for 16 bits -32768.5 passes as -32768 and 32767.5
    // fails as 32768. The test must precede the cast, which is undefined for a value out of range.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (!(rounded >= lowest && rounded <= highest)) { // NaN fails here too
        throw Failure(failureMessage);
    }
    return static_cast<Int>(rounded);
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

namespace detail {

DecimalBuilder::Range DecimalBuilder::ToDouble(double& value) const
{
    const double zero = negative_ ? -0.0 : 0.0;
    if (digits_.empty()) { // every digit was zero
        value = zero;
        return Range::Finite;
    }
    // Value = 0.d1d2d3... x 10^order.
    const std::int64_t order = order_ + (exponentNegative_ ? -exponent_ : exponent_);
    // The first digit kept is not 0, so the value is at least 10^(order - 1), here far beyond the
    // largest double. Below -400 it is under half the smallest subnormal and rounds to zero, which
    // keeps its sign.
    if (order > 400) {
        return Range::Overflow;
    }
    if (order < -400) {
        value = zero;
        return Range::Finite;
    }
    // For "12.5e2" the digits are 125 and the order is 2 + 2, giving "0.125e4", which is 1250.
    std::string text = negative_ ? "-0." : "0.";
    text += digits_;
    if (dropped_) {
        text += '1'; // stands for the dropped digits: above the kept ones, below the next
    }
    text += 'e';
    text += std::to_string(order);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // std::from_chars reports too large and too small with the same error and leaves value
        // unset. Doubles run out near orders 309 and -323, so the sign of the order tells the two
        // apart.
        if (order > 0) {
            return Range::Overflow;
        }
        value = zero;
    }
    return Range::Finite;
}

} // namespace detail

std::int16_t RoundToInt16(double x)
{
    return RoundToInt<std::int16_t>(x, "value outside the 16-bit integer range");
}

std::int32_t RoundToInt32(double x)
{
    return RoundToInt<std::int32_t>(x, "value outside the 32-bit integer range");
}

double NumberTextToDouble(std::string_view text, const NumberFormat& format)
{
    const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    const std::string_view body = text.substr(begin, end - begin);
    if (body.empty()) {
        throw Failure("empty text where a number is required");
    }
    const auto notANumber = [] { return Failure("text is not a number"); };

    detail::DecimalBuilder number;
    std::size_t pos = 0;
    if (body[pos] == '+' || body[pos] == '-') {
        number.SetNegative(body[pos] == '-');
        ++pos;
    }
    bool anyDigit = false;
    // A separator counts only after a digit and before another, and group lengths are not checked:
    // "1,2,3" reads as 123, but "1,,2" stops at the first comma and fails below. Where both
    // characters are the same, it is the decimal point.
    while (pos < body.size()) {
        const char ch = body[pos];
        if (IsDigit(ch)) {
            number.AddIntegerDigit(ch);
            anyDigit = true;
        } else if (ch == format.groupSeparator && ch != format.decimalPoint && anyDigit
                   && pos + 1 < body.size() && IsDigit(body[pos + 1])) {
            // a group separator stands between two digits
        } else {
            break;
        }
        ++pos;
    }
    // Digits may be missing on one side of the point, as in "5." or ".5", but not on both.
    if (pos < body.size() && body[pos] == format.decimalPoint) {
        ++pos;
        while (pos < body.size() && IsDigit(body[pos])) {
            number.AddFractionDigit(body[pos]);
            anyDigit = true;
            ++pos;
        }
    }
    if (!anyDigit) {
        throw notANumber();
    }
    if (pos < body.size() && (body[pos] == 'E' || body[pos] == 'e')) {
        ++pos;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            number.SetExponentNegative(body[pos] == '-');
            ++pos;
        }
        if (pos == body.size() || !IsDigit(body[pos])) {
            throw notANumber();
        }
        while (pos < body.size() && IsDigit(body[pos])) {
            number.AddExponentDigit(body[pos]);
            ++pos;
        }
    }
    if (pos != body.size()) {
        throw notANumber();
    }
    double value = 0;
    if (number.ToDouble(value) == detail::DecimalBuilder::Range::Overflow) {
        throw Failure("number beyond the double range");
    }
    return value;
}

std::int16_t NumberTextToInt16(std::string_view text, const NumberFormat& format)
{
    return RoundToInt16(NumberTextToDouble(text, format));
}

bool LeadingNumberReader::Add(std::string_view piece)
{
    const auto isSkipped = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; };
    const auto isSign = [](char ch) { return ch == '+' || ch == '-'; };
    const auto isMarker = [](char ch) { return ch == 'E' || ch == 'e'; };
    detail::DecimalBuilder& number = number_;
    // The digits from piece[k] on, up to the first character that is none, taken at once.
    const auto digitRun = [&piece](std::size_t& k) {
        const std::size_t start = k;
        while (k + 1 < piece.size() && IsDigit(piece[k + 1])) ++k;
        return piece.substr(start, k + 1 - start);
    };
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const char ch = piece[k];
        if (state_ == State::Done) {
            break;
        }
        if (isSkipped(ch)) {
            continue; // wherever it stands
        }
        switch (state_) {
        case State::Start:
        case State::Integer:
            if (state_ == State::Start && isSign(ch)) {
                number.SetNegative(ch == '-');
                state_ = State::Integer;
            } else if (IsDigit(ch)) {
                number.AddIntegerDigits(digitRun(k));
                anyDigit_ = true;
                state_ = State::Integer;
            } else if (ch == '.') {
                state_ = State::Fraction;
            } else {
                state_ = anyDigit_ && isMarker(ch) ? State::Marker : State::Done;
            }
            break;
        case State::Fraction:
            if (IsDigit(ch)) {
                number.AddFractionDigits(digitRun(k));
                anyDigit_ = true;
            } else {
                state_ = anyDigit_ && isMarker(ch) ? State::Marker : State::Done;
            }
            break;
        case State::Marker:
            if (isSign(ch)) {
                number.SetExponentNegative(ch == '-');
                state_ = State::ExponentSign;
                break;
            }
            [[fallthrough]];
        case State::ExponentSign:
            if (IsDigit(ch)) {
                number.AddExponentDigit(ch);
                state_ = State::Exponent;
            } else { // "1e" and "1e+" end before the marker
                number.SetExponentNegative(false);
                state_ = State::Done;
            }
            break;
        case State::Exponent:
            if (IsDigit(ch)) {
                number.AddExponentDigit(ch);
            } else {
                state_ = State::Done;
            }
            break;
        case State::Done: break;
        }
    }
    return state_ != State::Done;
}

double LeadingNumberReader::Value() const
{
    // A text that ends after the marker or its sign has no exponent; no exponent digit came,
    // so the exponent is 0 and its sign changes nothing.
    if (!anyDigit_) {
        return 0.0;
    }
    double value = 0;
    if (number_.ToDouble(value) == detail::DecimalBuilder::Range::Overflow) {
        const double infinity = std::numeric_limits<double>::infinity();
        return number_.IsNegative() ? -infinity : infinity;
    }
    return value;
}

double ReadLeadingNumber(std::string_view text)
{
    LeadingNumberReader reader;
    reader.Add(text);
    return reader.Value();
}

} // namespace corvane
