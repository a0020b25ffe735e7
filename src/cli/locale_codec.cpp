#include "locale_codec.h"

#include "charset.h"
#include "failure.h"

#ifndef _WIN32
#include <langinfo.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <strings.h>

namespace corvane::cli {
namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

#ifndef _WIN32
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

enum class Direction { ToUtf8, FromUtf8 };

// Input bytes per call of iconv: a call may look at all the input it is given, so the
// text goes in pieces, or a text of many bad bytes would take time by its square.
constexpr std::size_t kPiece = 1024;

// Converts all of text with cd. A sequence that cd cannot take (invalid or incomplete
// input, or a character the target cannot hold) becomes "?": one byte of it on the way
// to UTF-8, one UTF-8 character of it on the way back.
std::string Convert(iconv_t cd, std::string_view text, Direction direction)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial shift state
    std::string out;
    out.reserve(text.size());
    std::array<char, 4 * kPiece> buffer; // room for what a piece becomes, shifts included
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    for (;;) {
        const bool flushing = inLeft == 0; // write the shift sequence back to the initial state
        const std::size_t piece = std::min(inLeft, kPiece);
        std::size_t pieceLeft = piece;
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t rc = flushing ? iconv(cd, nullptr, nullptr, &outPtr, &outLeft)
                                        : iconv(cd, &in, &pieceLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
        inLeft -= piece - pieceLeft;
        if (rc != static_cast<std::size_t>(-1)) {
            if (flushing) break;
            continue;
        }
        if (error == E2BIG) continue;
        if (flushing) break;
        // A character cut by the end of the piece: the next piece begins with it.
        if (error == EINVAL && pieceLeft < inLeft) continue;
        // EILSEQ, or EINVAL at the end: a sequence that cannot be converted.
        std::size_t skip = direction == Direction::ToUtf8
                               ? 1
                               : Utf8SequenceLength(static_cast<unsigned char>(*in));
        skip = std::min(skip, inLeft);
        in += skip;
        inLeft -= skip;
        out.push_back('?');
    }
    return out;
}

#endif

bool SameName(std::string_view a, const char* b)
{
    return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

} // namespace

std::string CurrentCodeset()
{
#ifdef _WIN32
    return "UTF-8";
#else
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? codeset : "";
#endif
}

LocaleCodec::LocaleCodec(std::string_view codeset)
{
    if (SameName(codeset, "UTF-8") || SameName(codeset, "UTF8")) {
        kind_ = Kind::Utf8;
        return;
    }
    if (SameName(codeset, "CP1252") || SameName(codeset, "WINDOWS-1252")) {
        kind_ = Kind::Cp1252;
        return;
    }
    const std::string name(codeset);
#ifdef _WIN32
    throw Failure("cannot convert text from " + name + " to UTF-8");
#else
    toUtf8_ = Open("UTF-8", name);
    fromUtf8_ = Open(name, "UTF-8");
    std::string ascii(128, '\0');
    for (std::size_t c = 0; c < ascii.size(); ++c) ascii[c] = static_cast<char>(c);
    asciiIn_ = ToCp1252Slow(ascii) == ascii;
    asciiOut_ = FromCp1252Slow(ascii) == ascii;
#endif
}

#ifndef _WIN32
LocaleCodec::IconvHandle LocaleCodec::Open(const std::string& to, const std::string& from)
{
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw Failure("cannot convert text from " + from + " to " + to + ": "
                      + std::strerror(errno));
    return IconvHandle(cd);
}
#endif

std::string_view LocaleCodec::ToCp1252(std::string_view text, std::string& scratch) const
{
    if (kind_ == Kind::Cp1252 || (asciiIn_ && IsAscii(text))) return text;
    scratch = kind_ == Kind::Utf8 ? Cp1252FromUtf8(text) : ToCp1252Slow(text);
    return scratch;
}

std::string_view LocaleCodec::FromCp1252(std::string_view text, std::string& scratch) const
{
    if (kind_ == Kind::Cp1252 || (asciiOut_ && IsAscii(text))) return text;
    scratch = kind_ == Kind::Utf8 ? Utf8FromCp1252(text) : FromCp1252Slow(text);
    return scratch;
}

std::size_t LocaleCodec::CompletePrefix(std::string_view text) const
{
    if (kind_ == Kind::Cp1252) return text.size();
    if (kind_ == Kind::Utf8) return Utf8CompletePrefix(text);
    // The locale encodings keep ASCII: in all of them a byte below 0x30 stands for itself
    // (the later bytes of a double-byte or four-byte character are 0x30 and above), and so
    // does an ASCII byte after another (a character that began before would have to go on
    // with a byte of 0x80 or above); nothing combines with an ASCII character that follows.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    for (std::size_t cut = text.size(); cut > 0; --cut) {
        const auto byte = static_cast<unsigned char>(text[cut - 1]);
        if (byte < 0x30 || (ascii(text[cut - 1]) && cut >= 2 && ascii(text[cut - 2])))
            return cut - 1;
    }
    return 0;
}

// Only the kind Other takes the slow way; on Windows the constructor refuses it.
std::string LocaleCodec::ToCp1252Slow(std::string_view text) const
{
#ifdef _WIN32
    throw Failure("cannot convert " + std::to_string(text.size()) + " bytes of text");
#else
    return Cp1252FromUtf8(Convert(toUtf8_.get(), text, Direction::ToUtf8));
#endif
}

std::string LocaleCodec::FromCp1252Slow(std::string_view text) const
{
#ifdef _WIN32
    throw Failure("cannot convert " + std::to_string(text.size()) + " bytes of text");
#else
    return Convert(fromUtf8_.get(), Utf8FromCp1252(text), Direction::FromUtf8);
#endif
}

} // namespace corvane::cli
