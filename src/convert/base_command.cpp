#include "base_command.h"

#include "base_engine.h"
#include "failure.h"

#include <cmath>
#include <exception>

namespace corvane {

BaseConvertOutcome RunBaseConvert(std::string_view input, std::string_view fromBaseText,
                                  std::string_view toBaseText, std::int16_t numDecimals,
                                  const NumberFormat& format, const UpperCaseTable& upper)
{
    BaseConvertOutcome outcome;
    // Only spaces are trimmed; the edit is known before anything can fail.
    const std::size_t first = input.find_first_not_of(' ');
    outcome.leadingBlanks = first == std::string_view::npos ? input.size() : first;
    if (first != std::string_view::npos)
        outcome.trailingBlanks = input.size() - 1 - input.find_last_not_of(' ');
    try { // error trap: every failure below takes the "Input Error" branch
        outcome.trimmedInput = input.substr(
            outcome.leadingBlanks, input.size() - outcome.leadingBlanks - outcome.trailingBlanks);
        std::string parsed = outcome.trimmedInput; // ConvertToBase10 upper-cases it
        const std::int16_t fromBase = NumberTextToInt16(fromBaseText, format);
        const double value = ConvertToBase10(parsed, fromBase, upper);
        const std::int16_t toBase = NumberTextToInt16(toBaseText, format);
        std::string result = ConvertFromBase10(value, toBase, numDecimals);
        const bool zeroFromNonZeroText = result == "0" && outcome.trimmedInput != "0";
        outcome.output =
            zeroFromNonZeroText || result.empty() ? std::string(kErrorMarker) : std::move(result);
    } catch (const std::exception& failure) {
        outcome.failed = true;
        outcome.failureReason = failure.what();
        outcome.output.clear();
    }
    return outcome;
}

std::int16_t PrecisionFromEntry(std::string_view entry, const NumberFormat& format)
{
    try { // error trap: every failure gives the default
        const double magnitude = std::fabs(std::floor(NumberTextToDouble(entry, format)));
        const std::int16_t digits = RoundToInt16(magnitude);
        return digits == 0 ? kDefaultDecimals : digits;
    } catch (const std::exception&) {
        return kDefaultDecimals;
    }
}

} // namespace corvane
