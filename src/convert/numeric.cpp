#include "numeric.h"

#include "failure.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace corvane {

#if defined(__MINGW32__)
extern "C" double (*__imp_pow)(double, double);
double RuntimePow(double base, int exponent) { return __imp_pow(base, exponent); }
#else
double RuntimePow(double base, int exponent) { return std::pow(base, exponent); }
#endif

namespace {

template <typename Int>
Int RoundToInt(double x, const char* failureMessage)
{
    double rounded = std::floor(x);
    const double fraction = x - rounded; // exact for every finite double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (!(rounded >= lowest && rounded <= highest)) { // NaN fails here too
        throw Failure(failureMessage);
    }
    return static_cast<Int>(rounded);
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Collects a decimal number as significant digits and a power of ten, then turns it into
// the nearest double. The exponent saturates, so no text can overflow it.
class DecimalBuilder {
public:
    void SetNegative(bool negative) { negative_ = negative; }
    bool IsNegative() const { return negative_; }

    void AddIntegerDigit(char digit)
    {
        if (!digits_.empty() || digit != '0') {
            digits_.push_back(digit);
            ++order_;
        }
    }
    void AddFractionDigit(char digit)
    {
        if (!digits_.empty() || digit != '0') {
            digits_.push_back(digit);
        } else {
            --order_; // a leading zero of the fraction moves the point
        }
    }

    void AddExponentDigit(char digit)
    {
        if (exponent_ < kSaturation) {
            exponent_ = exponent_ * 10 + (digit - '0');
        }
    }
    void SetExponentNegative(bool negative) { exponentNegative_ = negative; }

    enum class Range { Finite, Overflow };

    // The value, or Overflow when its magnitude is beyond the largest double.
    Range ToDouble(double& value) const
    {
        const double zero = negative_ ? -0.0 : 0.0;
        if (digits_.empty()) { // every digit was zero
            value = zero;
            return Range::Finite;
        }
        // Value = 0.d1d2d3... x 10^order.
        const std::int64_t order = order_ + (exponentNegative_ ? -exponent_ : exponent_);
        if (order > 400) {
            return Range::Overflow;
        }
        if (order < -400) {
            value = zero;
            return Range::Finite;
        }
        std::string text = negative_ ? "-0." : "0.";
        text += digits_;
        text += 'e';
        text += std::to_string(order);
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            if (order > 0) {
                return Range::Overflow;
            }
            value = zero;
        }
        return Range::Finite;
    }

private:
    static constexpr std::int64_t kSaturation = std::int64_t{1} << 40;

    bool negative_ = false;
    bool exponentNegative_ = false;
    std::string digits_;     // from the first significant digit on
    std::int64_t order_ = 0; // the power of ten of 0.digits_, before the exponent
    std::int64_t exponent_ = 0;
};

} // namespace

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
    const Failure notANumber("text is not a number");

    DecimalBuilder number;
    std::size_t pos = 0;
    if (body[pos] == '+' || body[pos] == '-') {
        number.SetNegative(body[pos] == '-');
        ++pos;
    }
    bool anyDigit = false;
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
    if (pos < body.size() && body[pos] == format.decimalPoint) {
        ++pos;
        while (pos < body.size() && IsDigit(body[pos])) {
            number.AddFractionDigit(body[pos]);
            anyDigit = true;
            ++pos;
        }
    }
    if (!anyDigit) {
        throw notANumber;
    }
    if (pos < body.size() && (body[pos] == 'E' || body[pos] == 'e')) {
        ++pos;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            number.SetExponentNegative(body[pos] == '-');
            ++pos;
        }
        if (pos == body.size() || !IsDigit(body[pos])) {
            throw notANumber;
        }
        while (pos < body.size() && IsDigit(body[pos])) {
            number.AddExponentDigit(body[pos]);
            ++pos;
        }
    }
    if (pos != body.size()) {
        throw notANumber;
    }
    double value = 0;
    if (number.ToDouble(value) == DecimalBuilder::Range::Overflow) {
        throw Failure("number beyond the double range");
    }
    return value;
}

std::int16_t NumberTextToInt16(std::string_view text, const NumberFormat& format)
{
    return RoundToInt16(NumberTextToDouble(text, format));
}

double ReadLeadingNumber(std::string_view text)
{
    const auto isSkipped = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; };
    std::size_t pos = 0;
    const auto skip = [&] {
        while (pos < text.size() && isSkipped(text[pos])) {
            ++pos;
        }
    };
    const auto at = [&](auto predicate) { return pos < text.size() && predicate(text[pos]); };
    const auto isSign = [](char ch) { return ch == '+' || ch == '-'; };

    DecimalBuilder number;
    skip();
    if (at(isSign)) {
        number.SetNegative(text[pos] == '-');
        ++pos;
        skip();
    }
    bool anyDigit = false;
    while (at(IsDigit)) {
        number.AddIntegerDigit(text[pos]);
        anyDigit = true;
        ++pos;
        skip();
    }
    if (at([](char ch) { return ch == '.'; })) {
        ++pos;
        skip();
        while (at(IsDigit)) {
            number.AddFractionDigit(text[pos]);
            anyDigit = true;
            ++pos;
            skip();
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    if (at([](char ch) { return ch == 'E' || ch == 'e'; })) {
        const std::size_t marker = pos;
        ++pos;
        skip();
        if (at(isSign)) {
            number.SetExponentNegative(text[pos] == '-');
            ++pos;
            skip();
        }
        if (!at(IsDigit)) {
            pos = marker; // "1e" and "1e+" end before the marker
            number.SetExponentNegative(false);
        }
        while (at(IsDigit)) {
            number.AddExponentDigit(text[pos]);
            ++pos;
            skip();
        }
    }
    double value = 0;
    if (number.ToDouble(value) == DecimalBuilder::Range::Overflow) {
        const double infinity = std::numeric_limits<double>::infinity();
        return number.IsNegative() ? -infinity : infinity;
    }
    return value;
}

} // namespace corvane
