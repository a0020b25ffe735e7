// ToRoman on arbitrary 32-bit integers: the text reads back to the number and has the
// usual subtractive shape; and the Roman window's command in the Arabic-to-Roman direction.
#include "base_command.h"
#include "fuzz_support.h"
#include "roman.h"
#include "roman_command.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using namespace corvane;
using fuzz::Timed;

// Below a thousand, digit by digit: hundreds, tens, units.
std::string ReferenceBelowThousand(int n)
{
    static constexpr std::array<std::array<const char*, 10>, 3> kDigits{{
        {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
        {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
        {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    }};
    return std::string{kDigits[0][n / 100]} + kDigits[1][n / 10 % 10] + kDigits[2][n % 10];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Half of the runs stay with numbers of a usual size, so the short texts get their share.
    const bool small = in.ConsumeBool();
    const std::int32_t number = small ? in.ConsumeIntegralInRange<std::int32_t>(-10, 100000)
                                      : in.ConsumeIntegral<std::int32_t>();

    const std::string roman = Timed([&] { return ToRoman(number); });
    if (number <= 0) {
        CORVANE_FUZZ_CHECK(roman.empty());
    } else {
        const std::size_t thousands = static_cast<std::size_t>(number / 1000);
        CORVANE_FUZZ_CHECK(roman.size() >= thousands);
        CORVANE_FUZZ_CHECK(roman.find_first_not_of('M') >= thousands);
        CORVANE_FUZZ_CHECK(
            roman.compare(thousands, std::string::npos, ReferenceBelowThousand(number % 1000))
            == 0);
        // Not timed: reading back 2 million letters takes 40 to 100 ms in this instrumented
        // build (10 ms in a release build); fuzz_to_arabic times ToArabic on its own inputs.
        CORVANE_FUZZ_CHECK(ToArabic(roman) == number);
    }

    const std::string digits = std::to_string(number);
    const RomanConvertOutcome outcome =
        Timed([&] { return RunRomanConvert(digits, kNotationArabic, kNotationRoman); });
    CORVANE_FUZZ_CHECK(outcome.ran);
    CORVANE_FUZZ_CHECK(outcome.output == (roman.empty() ? std::string{kErrorMarker} : roman));
    return 0;
}
