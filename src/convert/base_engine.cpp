#include "base_engine.h"

#include "failure.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace corvane {

namespace {

constexpr std::int16_t kMinBase = 2;
constexpr std::int16_t kMaxBase = 36;
constexpr std::size_t kMaxCount = 32767; // counts and positions are 16-bit

void CheckBase(std::int16_t base) {
    if (base < kMinBase || base > kMaxBase) {
        throw Failure("base outside 2 to 36");
    }
}

// base^exponent exactly as std::pow gives it. The values are pow's own, kept per base and
// thread as they are first asked for, so a long numeral costs one pow per new exponent.
class PowerTable {
public:
    double Get(std::int16_t base, int exponent) {
        Powers& powers = byBase_[static_cast<std::size_t>(base)];
        std::vector<double>& list = exponent >= 0 ? powers.up : powers.down;
        const auto index = static_cast<std::size_t>(exponent >= 0 ? exponent : -exponent);
        while (list.size() <= index) {
            const int next = static_cast<int>(list.size());
            list.push_back(std::pow(static_cast<double>(base), exponent >= 0 ? next : -next));
        }
        return list[index];
    }

private:
    struct Powers {
        std::vector<double> up;   // exponents 0, 1, 2, ...
        std::vector<double> down; // exponents 0, -1, -2, ...
    };
    std::array<Powers, kMaxBase + 1> byBase_;
};

double Power(std::int16_t base, int exponent) {
    thread_local PowerTable table;
    return table.Get(base, exponent);
}

// The digit value of one upper-cased character, or -1 when it is no digit of the base.
int DigitValue(char ch, std::int16_t base) {
    const bool alphanumeric = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z');
    if (!alphanumeric) {
        return -1;
    }
    const std::int16_t value = LetterVal(std::string_view(&ch, 1));
    return value < base ? value : -1;
}

void AddTerm(double& sum, std::int16_t base, int exponent, int digit) {
    const double power = Power(base, exponent);
    if (std::isinf(power)) {
        throw Failure("power of the base exceeds the double range");
    }
    sum += power * digit;
    if (std::isinf(sum)) {
        throw Failure("sum exceeds the double range");
    }
}

char DigitChar(unsigned digit) {
    return static_cast<char>(digit > 9 ? digit + 55 : digit + 48);
}

// Digits of a whole number below 2^64, most significant first.
std::string WholeDigits(std::uint64_t n, unsigned base) {
    std::array<char, 64> buffer{};
    std::size_t start = buffer.size();
    do {
        buffer[--start] = DigitChar(static_cast<unsigned>(n % base));
        n /= base;
    } while (n != 0);
    return std::string(buffer.data() + start, buffer.size() - start);
}

// Exact digits of a whole double of 2^64 and above: its mantissa shifted by its exponent
// into 32-bit limbs (least significant first), divided by the base limb by limb.
std::string WholeDigits(double whole, unsigned base) {
    int exponent = 0;
    const double fraction = std::frexp(whole, &exponent); // whole = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53; // at least 11 here
    std::vector<std::uint32_t> limbs(static_cast<std::size_t>(shift / 32) + 3, 0);
    const unsigned bit = static_cast<unsigned>(shift % 32);
    const std::size_t limb = static_cast<std::size_t>(shift / 32);
    const std::uint64_t low = mantissa << bit;
    limbs[limb] = static_cast<std::uint32_t>(low);
    limbs[limb + 1] = static_cast<std::uint32_t>(low >> 32);
    limbs[limb + 2] = bit == 0 ? 0 : static_cast<std::uint32_t>(mantissa >> (64 - bit));
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
    std::string reversed;
    while (!limbs.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t k = limbs.size(); k-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs[k];
            limbs[k] = static_cast<std::uint32_t>(current / base);
            remainder = current % base;
        }
        reversed.push_back(DigitChar(static_cast<unsigned>(remainder)));
        while (!limbs.empty() && limbs.back() == 0) {
            limbs.pop_back();
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

} // namespace

std::int16_t LetterVal(std::string_view Letter) {
    if (Letter.empty()) {
        throw Failure("empty text where a digit is required");
    }
    const int code = static_cast<unsigned char>(Letter.front());
    const int value = code - 48;
    return static_cast<std::int16_t>(value <= 9 ? value : code - 55);
}

double ConvertToBase10(std::string& InputNumber, std::int16_t FromBase,
                       const UpperCaseTable& upper) {
    CheckBase(FromBase);
    UpperCaseInPlace(InputNumber, upper);
    const std::string& text = InputNumber;

    // Split position P, 1-based: the first ".", or one past the end.
    const std::size_t dot = text.find('.');
    const bool hasFraction = dot != std::string::npos;
    const std::size_t split = (hasFraction ? dot : text.size()) + 1;
    if (split > kMaxCount) {
        throw Failure("numeral too long for its split position");
    }
    const std::size_t integerCount = split - 1;
    if (integerCount == 0) {
        throw Failure("no integer digits");
    }
    const std::size_t fractionCount = hasFraction ? text.size() - split : 0;
    if (hasFraction && fractionCount == 0) {
        throw Failure("no fraction digits after the point");
    }
    if (fractionCount > kMaxCount) {
        throw Failure("too many fraction digits");
    }

    double sum = 0.0;
    for (std::size_t i = 0; i < integerCount; ++i) { // least significant first
        const int digit = DigitValue(text[integerCount - 1 - i], FromBase);
        if (digit < 0) {
            return 0.0;
        }
        AddTerm(sum, FromBase, static_cast<int>(i), digit);
    }
    for (std::size_t j = 1; j <= fractionCount; ++j) { // the digit after the point first
        const int digit = DigitValue(text[dot + j], FromBase);
        if (digit < 0) {
            return 0.0;
        }
        AddTerm(sum, FromBase, -static_cast<int>(j), digit);
    }
    return sum;
}

std::string ConvertFromBase10(double InputNumber, std::int16_t ToBase, std::int16_t numDecimals) {
    CheckBase(ToBase);
    if (numDecimals < 1) {
        throw Failure("fraction digit count below 1");
    }
    const double x = InputNumber;
    if (!(x >= 0.0) || std::isinf(x)) {
        return {};
    }
    const auto base = static_cast<unsigned>(ToBase);
    const double whole = std::floor(x);
    constexpr double kTwoTo64 = 18446744073709551616.0;
    std::string text = whole < kTwoTo64 ? WholeDigits(static_cast<std::uint64_t>(whole), base)
                                        : WholeDigits(whole, base);

    const double b = ToBase;
    double fraction = std::fabs(std::trunc(x) - x);
    if (fraction == 0.0) {
        return text;
    }
    text.reserve(text.size() + 1 + static_cast<std::size_t>(numDecimals));
    text.push_back('.');
    for (std::int16_t k = 0; k < numDecimals; ++k) {
        fraction *= b;
        const double digit = std::trunc(fraction);
        fraction = std::fabs(fraction - digit);
        text.push_back(DigitChar(static_cast<unsigned>(digit)));
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    return text;
}

} // namespace corvane
