// ToArabic on arbitrary bytes, against a plain reading of the same rules with a 64-bit
// total, and the Roman window's command in the Roman-to-Arabic direction.
#include "base_command.h"
#include "fuzz_support.h"
#include "roman.h"
#include "roman_command.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace corvane;
using fuzz::Timed;

std::int64_t LetterValue(char c)
{
    switch (c) {
    case 'M': return 1000;
    case 'D': return 500;
    case 'C': return 100;
    case 'L': return 50;
    case 'X': return 10;
    case 'V': return 5;
    case 'I': return 1;
    default: return 0;
    }
}

// The six subtractive pairs: a C, X or I directly followed by one of its partners.
std::int64_t PairValue(char first, char second)
{
    const char pair[] = {first, second, '\0'};
    for (auto [text, value] :
         {std::pair{"CM", 900}, {"CD", 400}, {"XC", 90}, {"XL", 40}, {"IX", 9}, {"IV", 4}})
        if (std::string_view{pair} == text) return value;
    return 0;
}

std::int32_t ReferenceToArabic(std::string text)
{
    UpperCaseInPlace(text);
    std::int64_t total = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        const std::int64_t pair = p + 1 < text.size() ? PairValue(text[p], text[p + 1]) : 0;
        if (pair != 0) {
            total += pair;
            ++p;
        } else {
            total += LetterValue(text[p]);
        }
        if (total > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return static_cast<std::int32_t>(total);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::int32_t value = Timed([&] { return ToArabic(text); });
    CORVANE_FUZZ_CHECK(value == ReferenceToArabic(text));

    const RomanConvertOutcome outcome =
        Timed([&] { return RunRomanConvert(text, kNotationRoman, kNotationArabic); });
    CORVANE_FUZZ_CHECK(outcome.ran);
    std::string upper = text;
    UpperCaseInPlace(upper);
    CORVANE_FUZZ_CHECK(outcome.upperInput == upper);
    CORVANE_FUZZ_CHECK(outcome.output
                       == (value == 0 ? std::string{kErrorMarker} : std::to_string(value)));

    // In pieces, as a line too long to hold is read, both ways: the same outputs.
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    const std::string_view head = std::string_view(text).substr(0, cut);
    const std::string_view tail = std::string_view(text).substr(cut);
    ArabicTally tally;
    tally.Add(head);
    tally.Add(tail);
    CORVANE_FUZZ_CHECK(tally.Total() == value);
    for (const auto& [from, to] :
         {std::pair{kNotationRoman, kNotationArabic}, std::pair{kNotationArabic, kNotationRoman}}) {
        RomanConvertCommand command(from, to);
        std::string output;
        CORVANE_FUZZ_CHECK(!command.AppendOutput(head, false, output));
        const auto answer = Timed([&] { return command.AppendOutput(tail, true, output); });
        CORVANE_FUZZ_CHECK(answer.has_value());
        CORVANE_FUZZ_CHECK(output == RunRomanConvert(text, from, to).output);
        CORVANE_FUZZ_CHECK((answer == Answer::Error) == (output == kErrorMarker));
    }
    return 0;
}
