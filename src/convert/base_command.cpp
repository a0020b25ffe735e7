/*
 * Converts numerals between two bases fixed at construction and sorts each ending into a number,
 * the "Error" marker or the failure branch. The constructor reads both base texts once and keeps a
 * failure instead of throwing it, so the failure comes out in the conversions. Run and
 * AppendOutput both lead to AppendAfterTrim, which parses, formats and judges the result; Run also
 * reports the edit and the reason. AppendOutput keeps state between calls, so one input's pieces
 * must all arrive, up to the last, before another input begins.
 */
#include "base_command.h"

#include "base_engine.h"
#include "failure.h"

#include <cmath>
#include <exception>
#include <new>

namespace corvane {

namespace {

// The view returned points into input. Spaces inside stay: "  1 0 " gives "1 0", which fails or is
// judged later.
std::string_view TrimSpaces(std::string_view input)
{
    if (!input.empty() && input.front() != ' ' && input.back() != ' ') {
        return input; // the common case, without a search
    }
    const std::size_t first = input.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::string_view leading = input.substr(first);
    return leading.substr(0, leading.find_last_not_of(' ') + 1);
}

} // namespace

BaseConvertCommand::BaseConvertCommand(std::string_view fromBaseText, std::string_view toBaseText,
                                       std::int16_t numDecimals, const NumberFormat& format,
                                       const UpperCaseTable& upper)
    : from_(ReadListBase(fromBaseText, format)), to_(ReadListBase(toBaseText, format)),
      numDecimals_(numDecimals), upper_(upper)
{
    // DefaultDigits indexes an array by base, so a base out of range, or the 0 that a failed read
    // leaves, must not reach it. The upper case is compared by address: an equal table elsewhere
    // gets digits of its own.
    const bool plainBase = from_.base >= kMinBase && from_.base <= kMaxBase;
    if (&upper == &DefaultUpperCase() && plainBase)
        defaultDigits_ = &detail::DefaultDigits(from_.base);
    else
        digitsOfUpperCase_ = detail::DigitsOfUpperCase(upper, from_.base);
}

BaseConvertCommand::ListBase BaseConvertCommand::ReadListBase(std::string_view text,
                                                              const NumberFormat& format)
{
    ListBase list;
    try {
        list.base = NumberTextToInt16(text, format);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception too, so it is caught first; otherwise a lack of
        // memory would be kept as a bad base.
        throw;
    } catch (const std::exception&) {
        list.failure = std::current_exception();
    }
    return list;
}

std::int16_t BaseConvertCommand::ListBase::Get() const
{
    if (failure) {
        std::rethrow_exception(failure);
    }
    return base;
}

bool BaseConvertCommand::AppendAfterTrim(std::string_view trimmed, std::string& out)
{
    // The order settles which failure is reported: the source base, then the numeral, then the
    // target base.
    const double value =
        detail::ConvertCopyToBase10(trimmed, from_.Get(), upper_,
                                    defaultDigits_ ? *defaultDigits_ : digitsOfUpperCase_, parsed_);
    const std::int16_t toBase = to_.Get();
    const std::size_t start = out.size();
    AppendConvertFromBase10(value, toBase, numDecimals_, out);
    const std::string_view result(out.data() + start, out.size() - start);
    // The engine gives 0 for a character that is no digit of the base, so "0" counts only when the
    // text is exactly "0"; "00" gives the marker too.
    const bool zeroFromNonZeroText = result == "0" && trimmed != "0";
    if (zeroFromNonZeroText || result.empty()) {
        out.resize(start);
        out.append(kErrorMarker);
        return true;
    }
    return false;
}

void BaseConvertCommand::Run(std::string_view input, BaseConvertOutcome& outcome)
{
    outcome.failed = false;
    outcome.failureReason.clear();
    outcome.output.clear();
    // Only spaces are trimmed; the edit is known before anything can fail.
    const std::size_t first = input.find_first_not_of(' ');
    outcome.leadingBlanks = first == std::string_view::npos ? input.size() : first;
    // For "  ff  " this is 6 - 1 - 3 = 2. Spaces alone are all counted as leading; counting them
    // here as well would take away twice the input's length.
    outcome.trailingBlanks =
        first == std::string_view::npos ? 0 : input.size() - 1 - input.find_last_not_of(' ');
    try { // error trap: every failure below takes the "Input Error" branch
        outcome.trimmedInput.assign(input.substr(
            outcome.leadingBlanks, input.size() - outcome.leadingBlanks - outcome.trailingBlanks));
        AppendAfterTrim(outcome.trimmedInput, outcome.output);
    } catch (const std::bad_alloc&) {
        throw; // no failure of the input
    } catch (const std::exception& failure) {
        outcome.failed = true;
        outcome.failureReason = failure.what();
        outcome.output.clear();
    }
}

// Flattened: a batch of short lines pays one call for the command's own steps.
[[gnu::flatten]] std::optional<Answer> BaseConvertCommand::AppendOutput(std::string_view piece,
                                                                        bool last, std::string& out)
{
    if (last && !inPieces_) return AppendWholeOutput(piece, out);
    if (!inPieces_) { // a new input begins
        held_.clear();
        tooLong_ = false;
    }
    Hold(piece);
    // Set before the conversion, which may throw for want of memory: the next call then still
    // begins a new input.
    inPieces_ = !last;
    if (!last) return std::nullopt;
    // Trimmed, a text longer than the longest numeral fails whatever the lists say.
    return tooLong_ ? Answer::InputError : AppendWholeOutput(held_, out);
}

Answer BaseConvertCommand::AppendWholeOutput(std::string_view input, std::string& out)
{
    const std::string_view trimmed = TrimSpaces(input);
    // A numeral of a failing shape takes the failure branch, whatever else would fail first:
    // the common failures cost no throw.
    if (detail::ShapeFailure(trimmed)) return Answer::InputError;
    const std::size_t start = out.size();
    try { // the same error trap as Run's
        return AppendAfterTrim(trimmed, out) ? Answer::Error : Answer::Result;
    } catch (const std::bad_alloc&) {
        out.resize(start);
        throw;
    } catch (const std::exception&) {
        out.resize(start);
        return Answer::InputError;
    }
}

// Keeps held_ at kLongestNumeral characters at most, so the subtraction for room cannot wrap.
// While only blanks have come, held_ is empty and the next piece loses its leading blanks too.
void BaseConvertCommand::Hold(std::string_view piece)
{
    if (tooLong_) {
        return;
    }
    if (held_.empty()) { // the leading blanks go
        const std::size_t first = piece.find_first_not_of(' ');
        piece.remove_prefix(first == std::string_view::npos ? piece.size() : first);
    }
    const std::size_t room = kLongestNumeral - held_.size();
    held_.append(piece.substr(0, room));
    // With room for 2, "1  " loses only a blank, while "1 1" has a non-blank at index 2 and is too
    // long.
    if (piece.size() > room) { // past the limit only trailing blanks may follow
        tooLong_ = piece.find_first_not_of(' ', room) != std::string_view::npos;
    }
}

BaseConvertOutcome RunBaseConvert(std::string_view input, std::string_view fromBaseText,
                                  std::string_view toBaseText, std::int16_t numDecimals,
                                  const NumberFormat& format, const UpperCaseTable& upper)
{
    BaseConvertCommand command(fromBaseText, toBaseText, numDecimals, format, upper);
    BaseConvertOutcome outcome;
    command.Run(input, outcome);
    return outcome;
}

std::int16_t PrecisionFromEntry(std::string_view entry, const NumberFormat& format)
{
    try { // error trap: every failure gives the default
        // The floor comes before the absolute value: -3.2 goes to -4, then 4, where the other
        // order would give 3. An entry of 0.5 floors to 0 and so gives the default.
        const double magnitude = std::fabs(std::floor(NumberTextToDouble(entry, format)));
        const std::int16_t digits = RoundToInt16(magnitude);
        return digits == 0 ? kDefaultDecimals : digits;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return kDefaultDecimals;
    }
}

} // namespace corvane
