// The base converter's convert command on arbitrary input text, base texts and digit
// counts. Besides the sanitizers it checks what the command promises its callers.
#include "base_command.h"
#include "base_engine.h"
#include "base_engine_detail.h"
#include "failure.h"
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace {

using namespace corvane;
using fuzz::Timed;

// What the user's locale may make of the decimal point and the group separator.
constexpr std::array<NumberFormat, 4> kFormats{{{'.', ','}, {',', '.'}, {',', ' '}, {'.', '\''}}};

std::string BaseText(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) return std::to_string(in.ConsumeIntegralInRange<int>(2, 36));
    return in.ConsumeRandomLengthString(8);
}

std::int16_t DigitCount(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) {
        const std::string entry = in.ConsumeRandomLengthString(12);
        return Timed([&] { return PrecisionFromEntry(entry); });
    }
    return in.ConsumeIntegralInRange<std::int16_t>(1, 32767);
}

std::string TrimSpaces(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return 99;
}

// A whole number written in base `base` with its digits only and no leading zero.
bool IsPlainWholeNumeral(const std::string& text, int base)
{
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    for (char c : text)
        if (DigitValue(c) >= base) return false;
    return true;
}

// Whole numbers below 2 to the power 53 come back unchanged from a trip through any base.
void CheckRoundTrip(const std::string& trimmed, int from, int to, const BaseConvertOutcome& there,
                    std::int16_t digits)
{
    if (!IsPlainWholeNumeral(trimmed, from)) return;
    std::string copy = trimmed;
    double value = 0;
    try {
        value = Timed([&] { return ConvertToBase10(copy, static_cast<std::int16_t>(from)); });
    } catch (const Failure&) {
        return;
    }
    if (!(value < 0x1p53)) return;
    CORVANE_FUZZ_CHECK(!there.failed);
    CORVANE_FUZZ_CHECK(there.output != kErrorMarker);
    const BaseConvertOutcome back = Timed([&] {
        return RunBaseConvert(there.output, std::to_string(to), std::to_string(from), digits);
    });
    CORVANE_FUZZ_CHECK(!back.failed);
    std::string upper = trimmed;
    UpperCaseInPlace(upper);
    CORVANE_FUZZ_CHECK(back.output == upper);
}

// The command by its plain steps, without the whole-number shortcut and without reading the
// lists once for many inputs: the output box's text, or nullopt for the failure branch.
std::optional<std::string> OutputByTheSteps(const std::string& input, const std::string& fromText,
                                            const std::string& toText, std::int16_t digits,
                                            const NumberFormat& format)
{
    const std::string trimmed = TrimSpaces(input);
    try {
        const std::int16_t from = NumberTextToInt16(fromText, format);
        std::string upper = trimmed;
        UpperCaseInPlace(upper);
        const double value = detail::SumOfTerms(upper, from);
        const std::string result =
            ConvertFromBase10(value, NumberTextToInt16(toText, format), digits);
        if (result.empty() || (result == "0" && trimmed != "0")) return std::string(kErrorMarker);
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string fromText = BaseText(in);
    const std::string toText = BaseText(in);
    const std::int16_t digits = DigitCount(in);
    const NumberFormat format = in.PickValueInArray(kFormats);
    const std::string input = in.ConsumeRemainingBytesAsString();

    const BaseConvertOutcome outcome =
        Timed([&] { return RunBaseConvert(input, fromText, toText, digits, format); });

    CORVANE_FUZZ_CHECK(outcome.trimmedInput == TrimSpaces(input));
    const std::optional<std::string> bySteps =
        Timed([&] { return OutputByTheSteps(input, fromText, toText, digits, format); });
    CORVANE_FUZZ_CHECK(outcome.failed == !bySteps.has_value());
    if (bySteps) CORVANE_FUZZ_CHECK(outcome.output == *bySteps);
    // The command line's lighter form appends the same output, or nothing on failure.
    BaseConvertCommand command(fromText, toText, digits, format);
    std::string appended = "x";
    const auto branch = Timed([&] { return command.AppendOutput(input, true, appended); });
    CORVANE_FUZZ_CHECK(branch.has_value());
    CORVANE_FUZZ_CHECK((branch == Answer::InputError) == outcome.failed);
    CORVANE_FUZZ_CHECK(appended == "x" + outcome.output);
    // And in two pieces, as a line too long to hold is read.
    const std::size_t cut =
        input.empty() ? 0 : static_cast<unsigned char>(input[0]) % (input.size() + 1);
    std::string fromPieces;
    CORVANE_FUZZ_CHECK(
        !command.AppendOutput(std::string_view(input).substr(0, cut), false, fromPieces));
    const auto piecesBranch = Timed([&] {
        return command.AppendOutput(std::string_view(input).substr(cut), true, fromPieces);
    });
    CORVANE_FUZZ_CHECK(piecesBranch == branch);
    CORVANE_FUZZ_CHECK(fromPieces == outcome.output);
    if (outcome.failed) {
        CORVANE_FUZZ_CHECK(!outcome.failureReason.empty());
        return 0;
    }
    CORVANE_FUZZ_CHECK(!outcome.output.empty());

    const int from = std::atoi(fromText.c_str());
    const int to = std::atoi(toText.c_str());
    if (fromText == std::to_string(from) && toText == std::to_string(to) && from >= 2 && from <= 36
        && to >= 2 && to <= 36)
        CheckRoundTrip(outcome.trimmedInput, from, to, outcome, digits);
    return 0;
}
