#pragma once
// The decimal number that the number readings collect, open to the leading-number reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

    // The same for a run of digits, a call for all of them: a number of millions of digits
    // is read as fast as memory is.
    void AddIntegerDigits(std::string_view run)
    {
        if (digits_.empty()) {
            run.remove_prefix(std::min(run.find_first_not_of('0'), run.size()));
        }
        order_ += static_cast<std::int64_t>(run.size());
        AddSignificants(run);
    }
    void AddFractionDigits(std::string_view run)
    {
        if (digits_.empty()) {
            const std::size_t zeros = std::min(run.find_first_not_of('0'), run.size());
            order_ -= static_cast<std::int64_t>(zeros);
            run.remove_prefix(zeros);
        }
        AddSignificants(run);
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
    void AddSignificants(std::string_view run)
    {
        const std::size_t room = kKeptDigits - digits_.size();
        digits_.append(run.substr(0, room));
        if (run.size() > room && run.find_first_not_of('0', room) != std::string_view::npos) {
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
