// The leading-number reading on arbitrary bytes, against the C library reading the
// number that the text begins with once spaces, tabs and line feeds are taken out.
#include "fuzz_support.h"
#include "numeric.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of the form [+-] digits [. digits] [(E|e) [+-] digits]; empty when
// it has no digit before the exponent.
std::string NumberPrefix(std::string_view text)
{
    std::size_t p = 0;
    auto digits = [&] {
        const std::size_t start = p;
        while (p < text.size() && IsDigit(text[p])) ++p;
        return p - start;
    };
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    std::size_t mantissaDigits = digits();
    if (p < text.size() && text[p] == '.') {
        ++p;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return {};
    const std::size_t mantissaEnd = p;
    if (p < text.size() && (text[p] == 'E' || text[p] == 'e')) {
        ++p;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
        if (digits() == 0) p = mantissaEnd;
    }
    return std::string{text.substr(0, p)};
}

double ReferenceLeadingNumber(std::string_view text)
{
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    const std::string prefix = NumberPrefix(compact);
    return prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = corvane::fuzz::Timed([&] { return corvane::ReadLeadingNumber(text); });
    CORVANE_FUZZ_CHECK(!std::isnan(value));
    CORVANE_FUZZ_CHECK(value == ReferenceLeadingNumber(text));
    // Read in three pieces, as a line too long to hold is: the same number.
    const std::size_t first = size == 0 ? 0 : data[0] % (size + 1);
    const std::size_t second = first + (size - first) / 2;
    corvane::LeadingNumberReader reader;
    reader.Add(text.substr(0, first));
    reader.Add(text.substr(first, second - first));
    reader.Add(text.substr(second));
    CORVANE_FUZZ_CHECK(reader.Value() == value);
    return 0;
}
