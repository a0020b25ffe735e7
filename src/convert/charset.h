#pragma once
// The single-byte character set of the engine: Windows-1252.
// Every engine text is a std::string of Windows-1252 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace corvane {

// Whether text is plain ASCII (every byte below 0x80), eight bytes at a time.
inline bool IsAscii(std::string_view text)
{
    constexpr std::uint64_t kTopBits = 0x8080808080808080u;
    const auto word = [&text](std::size_t at) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        return bytes;
    };
    const std::size_t size = text.size();
    if (size < sizeof(std::uint64_t)) {
        unsigned bits = 0;
        for (const char c : text) bits |= static_cast<unsigned char>(c);
        return (bits & 0x80) == 0;
    }
    // The last eight bytes overlap the ones before: a line of digits takes two or three steps.
    std::uint64_t bits = word(size - sizeof bits);
    for (std::size_t at = 0; at + sizeof bits < size; at += sizeof bits) bits |= word(at);
    return (bits & kTopBits) == 0;
}

// UTF-8 to Windows-1252. A character outside Windows-1252, and every byte that
// is not part of valid UTF-8, becomes "?" (code 63).
std::string Cp1252FromUtf8(std::string_view utf8);

// How many bytes from the start of utf8 convert on their own exactly as they do within any
// longer text that begins with utf8: all of it, or all but the bytes of a character that may
// go on beyond its end (at most three).
//   Utf8CompletePrefix("ab\xC3") -> 2,  Utf8CompletePrefix("ab\xC3\xA9") -> 4
std::size_t Utf8CompletePrefix(std::string_view utf8);

// The well-formed UTF-8 character at the start of text: its byte length, with the character
// in character; 0 where none begins there (a stray or cut-off byte, an overlong form, a
// surrogate, a code point above U+10FFFF) or text is empty.
//   Utf8CharacterAt("\xC3\xA9!", c) -> 2, c = U+00E9;  Utf8CharacterAt("\xC3", c) -> 0
std::size_t Utf8CharacterAt(std::string_view text, char32_t& character);

// Windows-1252 to UTF-8. The five codes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
std::string Utf8FromCp1252(std::string_view bytes);

// One character each way, as the two conversions above take it: the Windows-1252 code of a
// Unicode character ("?" where it has none), and the character of a code.
//   Cp1252FromCodePoint(U+20AC) -> '\x80',  Cp1252FromCodePoint(U+4E2D) -> '?'
char Cp1252FromCodePoint(char32_t character);
char32_t CodePointFromCp1252(unsigned char code);

// Whether a and b are the same but for the case of the ASCII letters, in every locale (in a
// Turkish one too, where "I" is no upper-case "i"): the names that the program matches
// without regard to case, such as notations, encodings and registry keys, are ASCII.
//   EqualsIgnoringAsciiCase("ARABIC", "Arabic") -> true
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Upper case, one byte to one byte, so the length of a text never changes.
// Entry c is the upper-case form of code c.
using UpperCaseTable = std::array<unsigned char, 256>;

// ASCII letters, and the other Windows-1252 letters whose upper case is a single
// Windows-1252 letter (e becomes E, a-grave A-grave, s-caron S-caron, y-diaeresis Y-diaeresis);
// sharp s and micro sign stay. The windows build a table from the user's locale instead.
const UpperCaseTable& DefaultUpperCase();

// The table as UpperCaseInPlace applies it: ASCII a to z always become A to Z.
UpperCaseTable WithAsciiUpperCase(const UpperCaseTable& table);

// Upper-cases text in place by table; ASCII a to z always become A to Z.
void UpperCaseInPlace(std::string& text, const UpperCaseTable& table = DefaultUpperCase());

} // namespace corvane
