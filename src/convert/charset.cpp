#include "charset.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace corvane {

namespace {

// Code points of the Windows-1252 codes 0x80 to 0x9F; the five undefined codes keep
// their own number as a control character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kReplacement = '?';

char32_t CodePointOf(unsigned char code)
{
    if (code >= 0x80 && code <= 0x9F) {
        return kHighControls[code - 0x80];
    }
    return code;
}

std::optional<unsigned char> CodeOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence that a lead byte begins, 1 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// Decodes one well-formed UTF-8 sequence at text[pos]; on success advances pos past it.
// Overlong forms, surrogates and code points above U+10FFFF are not well formed.
std::optional<char32_t> DecodeOne(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[pos + k]);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += length;
    return cp;
}

UpperCaseTable BuildDefaultUpperCase()
{
    UpperCaseTable table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = static_cast<unsigned char>(c);
    }
    for (unsigned c = 'a'; c <= 'z'; ++c) {
        table[c] = static_cast<unsigned char>(c - 0x20);
    }
    // a-grave to thorn, except the division sign; sharp s (0xDF) has no single upper case.
    for (unsigned c = 0xE0; c <= 0xFE; ++c) {
        if (c != 0xF7) {
            table[c] = static_cast<unsigned char>(c - 0x20);
        }
    }
    table[0x9A] = 0x8A; // s-caron
    table[0x9C] = 0x8C; // ligature oe
    table[0x9E] = 0x8E; // z-caron
    table[0xFF] = 0x9F; // y-diaeresis
    return table;
}

} // namespace

std::size_t Utf8CharacterAt(std::string_view text, char32_t& character)
{
    if (text.empty()) return 0;
    std::size_t length = 0;
    const std::optional<char32_t> cp = DecodeOne(text, length);
    if (!cp) return 0;
    character = *cp;
    return length;
}

std::string Cp1252FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> cp = DecodeOne(utf8, pos);
        if (!cp) {
            out.push_back(kReplacement);
            ++pos;
            continue;
        }
        out.push_back(Cp1252FromCodePoint(*cp));
    }
    return out;
}

std::size_t Utf8CompletePrefix(std::string_view utf8)
{
    // Only the last byte that is no continuation byte can begin a sequence that goes on past
    // the end: every earlier one meets it, a byte that cannot continue, within the text.
    const std::size_t size = utf8.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[size - back]);
        if (!IsContinuation(byte)) {
            return back < SequenceLength(byte) ? size - back : size;
        }
    }
    return size;
}

std::string Utf8FromCp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
    }
    return out;
}

char Cp1252FromCodePoint(char32_t character)
{
    const std::optional<unsigned char> code = CodeOf(character);
    return code ? static_cast<char>(*code) : kReplacement;
}

char32_t CodePointFromCp1252(unsigned char code) { return CodePointOf(code); }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
    };
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(),
                         [&lower](char x, char y) { return lower(x) == lower(y); });
}

const UpperCaseTable& DefaultUpperCase()
{
    static const UpperCaseTable table = BuildDefaultUpperCase();
    return table;
}

UpperCaseTable WithAsciiUpperCase(const UpperCaseTable& table)
{
    UpperCaseTable effective = table;
    for (unsigned c = 'a'; c <= 'z'; ++c) {
        effective[c] = static_cast<unsigned char>(c - 0x20);
    }
    return effective;
}

void UpperCaseInPlace(std::string& text, const UpperCaseTable& table)
{
    const UpperCaseTable effective = WithAsciiUpperCase(table);
    for (char& ch : text) {
        ch = static_cast<char>(effective[static_cast<unsigned char>(ch)]);
    }
}

} // namespace corvane
