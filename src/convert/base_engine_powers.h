#pragma once
// The powers of a base that the parser adds up: each the double nearest to the exact power,
// worked out with whole numbers, so that every platform gives the same bits.
#include <cstdint>
#include <vector>

namespace corvane::detail {

// The powers of a base from 2 to 36 one after another, base^0, base^1, base^2, ... (Rising)
// or base^0, base^-1, base^-2, ... (Falling), each the double nearest to the exact power, ties
// to the even one: an infinity where it rounds beyond the largest double, a subnormal or 0
// where it is that small. Rising holds base^e itself, Falling the whole part of
// 2^1088 / base^k and whether anything was cut off, which is all the rounding needs down to
// the smallest subnormal; each step is one pass over at most 36 32-bit limbs. Past the first
// infinity (Rising) or the first whole part of 0 (Falling) every later power is the same, and
// a step costs nothing.
//   PowerSeries powers(10, PowerSeries::Direction::Falling);
//   powers.Current() -> 1;  powers.Advance();  powers.Current() -> 0.1 (the nearest double)
class PowerSeries {
public:
    enum class Direction { Rising, Falling };

    PowerSeries(std::int16_t base, Direction direction);

    // The double nearest to the current power: base^0 until the first Advance.
    double Current() const;
    // On to the next exponent, one further from 0.
    void Advance();
    // True once every later power is the current one (an infinity, or 0).
    bool Settled() const { return settled_; }

private:
    using Step = bool (*)(std::vector<std::uint32_t>& limbs);

    Step step_; // times or by the base; true where it cut something off
    Direction direction_;
    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limb
    bool cutOff_ = false;              // Falling: a division by the base left a remainder
    bool settled_ = false;
};

// base^exponent as PowerSeries gives it, for a base from 2 to 36, worked out on its own: up to
// some 1,100 steps of the series. Tests and fuzz targets take it as the reference for one power;
// the parser takes its powers in turn from a series.
//   NearestPower(10, 23) -> 1e23 (0x1.52d02c7e14af6p+76),  NearestPower(2, -1075) -> 0
double NearestPower(std::int16_t base, int exponent);

} // namespace corvane::detail
