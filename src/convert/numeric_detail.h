#pragma once
// The decimal number that the number readings collect, open to the leading-number reader.
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane::detail {

// Collects a decimal number as significant digits and a power of ten, then turns it into
// the nearest double. The exponent saturates, so no text can overflow it.
class DecimalBuilder {
public:
    void SetNegative(bool negative) { negative_ = negative; }
    bool IsNegative() const { return negative_; }

    void AddIntegerDigit(char digit)
    {
        if (!digits_.empty() || digit != '0') {
            AddSignificant(digit);
            ++order_;
        }
    }
    void AddFractionDigit(char digit)
    {
        if (!digits_.empty() || digit != '0') {
            AddSignificant(digit);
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
    Range ToDouble(double& value) const;

private:
    static constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
    // Every midpoint between two neighbouring doubles, where the rounding changes, has at most
    // 768 significant digits (an odd number below 2^54 times a power of two of at least
    // 2^-1075). So past 800 digits only whether a dropped one was not 0 decides, and a number
    // of any length takes no more memory than that.
    static constexpr std::size_t kKeptDigits = 800;

    void AddSignificant(char digit)
    {
        if (digits_.size() < kKeptDigits) {
            digits_.push_back(digit);
        } else if (digit != '0') {
            dropped_ = true;
        }
    }

    bool negative_ = false;
    bool exponentNegative_ = false;
    bool dropped_ = false;   // a digit other than 0 came after the kept ones
    std::string digits_;     // from the first significant digit on
    std::int64_t order_ = 0; // the power of ten of 0.digits_, before the exponent
    std::int64_t exponent_ = 0;
};

} // namespace corvane::detail
