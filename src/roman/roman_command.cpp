#include "roman_command.h"

#include "numeric.h"
#include "roman.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <new>

namespace corvane {

namespace {

// The first byte at which a and b (of one length) differ, or their length. Equal stretches
// are skipped a block at a time: the longest numeral is two million letters.
std::size_t FirstDifference(std::string_view a, std::string_view b)
{
    constexpr std::size_t kBlock = 64;
    std::size_t at = 0;
    while (at + kBlock <= a.size() && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0)
        at += kBlock;
    while (at < a.size() && a[at] == b[at]) ++at;
    return at;
}

// One past the last byte at which a and b differ, or from if none does after it.
std::size_t EndOfDifference(std::string_view a, std::string_view b, std::size_t from)
{
    constexpr std::size_t kBlock = 64;
    std::size_t end = a.size();
    while (end >= from + kBlock
           && std::memcmp(a.data() + end - kBlock, b.data() + end - kBlock, kBlock) == 0)
        end -= kBlock;
    while (end > from && a[end - 1] == b[end - 1]) --end;
    return end;
}

// The two outputs, appended to out: from the total of the Roman letters, and from the
// number that the text begins with. Every failure but a failed allocation shows "Error".
Answer AppendArabicOutput(std::int32_t total, std::string& out)
{
    if (total == 0) {
        out.append(kErrorMarker);
        return Answer::Error;
    }
    out.append(std::to_string(total));
    return Answer::Result;
}

Answer AppendRomanOutput(double leadingNumber, std::string& out)
{
    try {
        if (AppendToRoman(RoundToInt32(leadingNumber), out)) return Answer::Result;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) { // beyond 32 bits
    }
    out.append(kErrorMarker);
    return Answer::Error;
}

// A missing or repeated notation is passed over in silence: the command does not run.
bool Runs(std::string_view fromText, std::string_view toText)
{
    return fromText != toText && !fromText.empty() && !toText.empty()
           && (fromText == kNotationArabic || fromText == kNotationRoman);
}

} // namespace

RomanConvertOutcome RunRomanConvert(std::string_view input, std::string_view fromText,
                                    std::string_view toText, const UpperCaseTable& upper)
{
    RomanConvertOutcome outcome;
    if (!Runs(fromText, toText)) return outcome;
    const bool fromArabic = fromText == kNotationArabic;

    outcome.upperInput.assign(input);
    outcome.ran = true;
    try {
        UpperCaseInPlace(outcome.upperInput, upper);
        outcome.upperFrom = FirstDifference(input, outcome.upperInput);
        outcome.upperTo = EndOfDifference(input, outcome.upperInput, outcome.upperFrom);
        if (fromArabic)
            AppendRomanOutput(ReadLeadingNumber(outcome.upperInput), outcome.output);
        else
            AppendArabicOutput(ToArabic(outcome.upperInput, upper), outcome.output);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        outcome.output = kErrorMarker;
    }
    return outcome;
}

RomanConvertCommand::RomanConvertCommand(std::string_view fromText, std::string_view toText,
                                         const UpperCaseTable& upper)
    : runs_(Runs(fromText, toText)), fromArabic_(fromText == kNotationArabic),
      upper_(WithAsciiUpperCase(upper)), tally_(upper)
{
}

std::optional<Answer> RomanConvertCommand::AppendOutput(std::string_view piece, bool last,
                                                        std::string& out)
{
    if (!runs_) return last ? std::optional(Answer::Result) : std::nullopt;
    if (!inPieces_) { // a new input begins
        tally_.Clear();
        reader_ = LeadingNumberReader();
    }
    inPieces_ = !last;
    // The same steps as RunRomanConvert's: upper-case, then read; a bounded part at a time.
    std::array<char, 4096> upperPart;
    while (!piece.empty()) {
        const std::size_t size = std::min(piece.size(), upperPart.size());
        for (std::size_t k = 0; k < size; ++k)
            upperPart[k] = static_cast<char>(upper_[static_cast<unsigned char>(piece[k])]);
        const std::string_view part(upperPart.data(), size);
        if (fromArabic_)
            reader_.Add(part);
        else
            tally_.Add(part);
        piece.remove_prefix(size);
    }
    if (!last) return std::nullopt;
    return fromArabic_ ? AppendRomanOutput(reader_.Value(), out)
                       : AppendArabicOutput(tally_.Total(), out);
}

} // namespace corvane
