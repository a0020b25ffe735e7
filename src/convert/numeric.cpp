#include "numeric.h"

#include "failure.h"
#include "numeric_detail.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace corvane {

namespace {

// Falling powers hold 2^kFallingShift / base^k: the smallest subnormal, 2^-1074, and the bit
// below it, which decides its rounding, lie 14 and 13 bits above the last bit held.
constexpr int kFallingShift = 1088;
// Any Rising power of this many bits is far beyond the largest double (2^1024 - 2^971).
constexpr std::size_t kBeyondDoubleBits = 1100;

std::size_t BitLength(const std::vector<std::uint32_t>& limbs)
{
    return limbs.empty() ? 0 : 32 * (limbs.size() - 1) + std::bit_width(limbs.back());
}

bool BitAt(const std::vector<std::uint32_t>& limbs, std::size_t bit)
{
    return bit / 32 < limbs.size() && ((limbs[bit / 32] >> (bit % 32)) & 1u) != 0;
}

// Bits first to first + 52 of the whole number, as one number.
std::uint64_t MantissaBits(const std::vector<std::uint32_t>& limbs, std::size_t first)
{
    const auto limbAt = [&](std::size_t k) -> std::uint64_t {
        return k < limbs.size() ? limbs[k] : 0;
    };
    const std::size_t index = first / 32;
    const unsigned offset = first % 32;
    const std::uint64_t low = limbAt(index) | (limbAt(index + 1) << 32);
    const std::uint64_t high = limbAt(index + 2);
    const std::uint64_t bits = offset == 0 ? low : (low >> offset) | (high << (64 - offset));
    return bits & ((std::uint64_t{1} << 53) - 1);
}

bool AnyBitBelow(const std::vector<std::uint32_t>& limbs, std::size_t bit)
{
    for (std::size_t k = 0; k < bit / 32; ++k) {
        if (limbs[k] != 0) return true;
    }
    const std::uint32_t partMask = (std::uint32_t{1} << (bit % 32)) - 1;
    return bit / 32 < limbs.size() && (limbs[bit / 32] & partMask) != 0;
}

// The double nearest to (limbs + f) * 2^scale, where 0 <= f < 1 and f > 0 exactly when cutOff,
// ties to the even one. A cut-off part must lie below half a unit in the last place: scale is
// then at least two bits below the last bit kept.
double NearestDouble(const std::vector<std::uint32_t>& limbs, int scale, bool cutOff)
{
    const auto length = static_cast<int>(BitLength(limbs));
    if (length == 0) {
        return 0.0;
    }
    const int top = length - 1 + scale;         // the value lies in [2^top, 2^(top + 1))
    const int unit = std::max(top - 52, -1074); // the last place of the double there
    const int dropped = unit - scale;           // bits of the whole number below that place
    std::uint64_t mantissa = 0;
    if (dropped <= 0) { // at most 53 bits, all kept
        for (std::size_t k = limbs.size(); k-- > 0;) mantissa = (mantissa << 32) | limbs[k];
        mantissa <<= -dropped;
    } else {
        const auto first = static_cast<std::size_t>(dropped);
        mantissa = MantissaBits(limbs, first);
        const bool half = BitAt(limbs, first - 1);
        const bool beyondHalf = cutOff || AnyBitBelow(limbs, first - 1);
        if (half && (beyondHalf || (mantissa & 1u) != 0)) {
            ++mantissa; // may carry into 2^53: the next binade, which the sum below gives too
        }
    }
    // A normal double's bits are (biased exponent - 1) * 2^52 plus its 53-bit mantissa, and
    // a subnormal's are its mantissa (unit -1074): one formula for both.
    constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;
    const std::uint64_t bits = (static_cast<std::uint64_t>(unit + 1074) << 52) + mantissa;
    return bits >= kInfinityBits ? std::numeric_limits<double>::infinity()
                                 : std::bit_cast<double>(bits);
}

} // namespace

namespace detail {

PowerSeries::PowerSeries(std::uint32_t base, Direction direction)
    : base_(base), direction_(direction)
{
    if (direction == Direction::Rising) {
        limbs_ = {1};
    } else {
        limbs_.assign(kFallingShift / 32 + 1, 0);
        limbs_.back() = std::uint32_t{1} << (kFallingShift % 32);
    }
}

double PowerSeries::Current() const
{
    if (direction_ == Direction::Rising) {
        return settled_ ? std::numeric_limits<double>::infinity() : NearestDouble(limbs_, 0, false);
    }
    return NearestDouble(limbs_, -kFallingShift, cutOff_);
}

void PowerSeries::Advance()
{
    if (settled_) {
        return;
    }
    if (direction_ == Direction::Rising) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * base_ + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        settled_ = BitLength(limbs_) > kBeyondDoubleBits;
        return;
    }
    std::uint64_t remainder = 0;
    for (std::size_t k = limbs_.size(); k-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[k];
        limbs_[k] = static_cast<std::uint32_t>(current / base_);
        remainder = current % base_;
    }
    cutOff_ = cutOff_ || remainder != 0;
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    settled_ = limbs_.empty();
}

} // namespace detail

double NearestPower(std::uint32_t base, int exponent)
{
    using Direction = detail::PowerSeries::Direction;
    detail::PowerSeries powers(base, exponent < 0 ? Direction::Falling : Direction::Rising);
    const std::int64_t steps = exponent < 0 ? -std::int64_t{exponent} : exponent;
    for (std::int64_t k = 0; k < steps && !powers.Settled(); ++k) {
        powers.Advance();
    }
    return powers.Current();
}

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
    if (order > 400) {
        return Range::Overflow;
    }
    if (order < -400) {
        value = zero;
        return Range::Finite;
    }
    std::string text = negative_ ? "-0." : "0.";
    text += digits_;
    if (dropped_) {
        text += '1'; // stands for the dropped digits: above the kept ones, below the next
    }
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
    for (const char ch : piece) {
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
                number.AddIntegerDigit(ch);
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
                number.AddFractionDigit(ch);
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
