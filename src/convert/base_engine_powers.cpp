#include "base_engine_powers.h"

#include "base_engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace corvane::detail {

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
    // From the bit down: a power of a base with an odd factor has one set close below.
    const std::uint32_t partMask = (std::uint32_t{1} << (bit % 32)) - 1;
    if (bit / 32 < limbs.size() && (limbs[bit / 32] & partMask) != 0) return true;
    for (std::size_t k = std::min(bit / 32, limbs.size()); k-- > 0;) {
        if (limbs[k] != 0) return true;
    }
    return false;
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

// One step of a series: the whole number times or by Base, limb by limb. Base is a constant
// of each instance, so that a division becomes a multiplication. True where the division
// left a remainder.
template <std::uint32_t Base>
bool MultiplyBy(std::vector<std::uint32_t>& limbs)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t product = std::uint64_t{limb} * Base + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    return false;
}

template <std::uint32_t Base>
bool DivideBy(std::vector<std::uint32_t>& limbs)
{
    std::uint64_t remainder = 0;
    for (std::size_t k = limbs.size(); k-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs[k];
        limbs[k] = static_cast<std::uint32_t>(current / Base);
        remainder = current % Base;
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    return remainder != 0;
}

constexpr std::size_t kBaseCount = kMaxBase - kMinBase + 1;
constexpr auto kMultiplyBy = [] {
    return []<std::size_t... Offsets>(std::index_sequence<Offsets...>)
    {
        return std::array{&MultiplyBy<kMinBase + Offsets>...};
    }
    (std::make_index_sequence<kBaseCount>());
}();
constexpr auto kDivideBy = [] {
    return []<std::size_t... Offsets>(std::index_sequence<Offsets...>)
    {
        return std::array{&DivideBy<kMinBase + Offsets>...};
    }
    (std::make_index_sequence<kBaseCount>());
}();

} // namespace

PowerSeries::PowerSeries(std::int16_t base, Direction direction)
    : step_((direction == Direction::Rising
                 ? kMultiplyBy
                 : kDivideBy)[static_cast<std::size_t>(base - kMinBase)]),
      direction_(direction)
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
    cutOff_ = step_(limbs_) || cutOff_;
    settled_ =
        direction_ == Direction::Rising ? BitLength(limbs_) > kBeyondDoubleBits : limbs_.empty();
}

double NearestPower(std::int16_t base, int exponent)
{
    PowerSeries powers(base, exponent < 0 ? PowerSeries::Direction::Falling
                                          : PowerSeries::Direction::Rising);
    const std::int64_t steps = exponent < 0 ? -std::int64_t{exponent} : exponent;
    for (std::int64_t k = 0; k < steps && !powers.Settled(); ++k) {
        powers.Advance();
    }
    return powers.Current();
}

} // namespace corvane::detail
