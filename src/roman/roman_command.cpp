#include "roman_command.h"

#include "base_command.h"
#include "numeric.h"
#include "roman.h"

#include <algorithm>
#include <array>
#include <cstring>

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
// number that the text begins with. Every failure shows "Error".
void AppendArabicOutput(std::int32_t total, std::string& out)
{
    if (total == 0)
        out.append(kErrorMarker);
    else
        out.append(std::to_string(total));
}

void AppendRomanOutput(double leadingNumber, std::string& out)
{
    try {
        if (AppendToRoman(RoundToInt32(leadingNumber), out)) return;
    } catch (const std::exception&) { // beyond 32 bits
    }
    out.append(kErrorMarker);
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

    try {
        outcome.upperInput.assign(input);
    } catch (const std::exception&) {
        // Without a copy there is no upper-cased text to write back: change nothing
        // rather than blank the input box.
        return outcome;
    }
    outcome.ran = true;
    try {
        UpperCaseInPlace(outcome.upperInput, upper);
        outcome.upperFrom = FirstDifference(input, outcome.upperInput);
        outcome.upperTo = EndOfDifference(input, outcome.upperInput, outcome.upperFrom);
        if (fromArabic)
            AppendRomanOutput(ReadLeadingNumber(outcome.upperInput), outcome.output);
        else
            AppendArabicOutput(ToArabic(outcome.upperInput, upper), outcome.output);
    } catch (const std::exception&) {
        outcome.output = kErrorMarker;
    }
    return outcome;
}

RomanConvertPieces::RomanConvertPieces(std::string_view fromText, std::string_view toText,
                                       const UpperCaseTable& upper)
    : runs_(Runs(fromText, toText)), fromArabic_(fromText == kNotationArabic),
      upper_(WithAsciiUpperCase(upper)), tally_(upper)
{
}

void RomanConvertPieces::Add(std::string_view piece)
{
    if (!runs_) return;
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
}

void RomanConvertPieces::AppendOutput(std::string& out) const
{
    if (!runs_) return;
    if (fromArabic_)
        AppendRomanOutput(reader_.Value(), out);
    else
        AppendArabicOutput(tally_.Total(), out);
}

std::string RomanConvertPieces::Output() const
{
    std::string output;
    try {
        AppendOutput(output);
    } catch (const std::exception&) { // no memory for the digits
        output = kErrorMarker;
    }
    return output;
}

void RomanConvertPieces::Clear()
{
    tally_.Clear();
    reader_ = LeadingNumberReader();
}

} // namespace corvane
