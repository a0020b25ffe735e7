#pragma once
// Text conversion between the user's locale encoding and Windows-1252, the engine's
// single-byte character set.
#ifndef _WIN32
#include <iconv.h>
#endif

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace corvane::cli {

// Converts between one locale encoding (a name as nl_langinfo(CODESET) gives it:
// "UTF-8", "CP1252", "ANSI_X3.4-1968", "GBK", ...) and Windows-1252.
//
// A character that has no Windows-1252 code, and every byte that is not valid in the
// locale encoding, becomes "?"; on the way back, a Windows-1252 character that the
// locale encoding cannot show becomes "?" as well.
//   UTF-8:  "\xC3\xA9" (e-acute) -> "\xE9";  "\xE2\x85\xAB" (Roman twelve) -> "?"
//   ASCII:  "\xC3\xA9" -> "??"
//
// Text that is plain ASCII is passed through untouched whenever the encoding agrees
// with ASCII on it, which keeps the common case free of copies.
//
// The constructor fails (Failure) when the C library cannot convert the encoding; on
// Windows only UTF-8 and Windows-1252 can be converted.
class LocaleCodec {
public:
    explicit LocaleCodec(std::string_view codeset);

    // The Windows-1252 form of text: a view of text itself or of scratch, valid
    // while both live unchanged.
    std::string_view ToCp1252(std::string_view text, std::string& scratch) const;
    // The locale form of Windows-1252 text, in the same way.
    std::string_view FromCp1252(std::string_view text, std::string& scratch) const;

    // How many bytes from the start of text convert on their own (ToCp1252) exactly as they
    // do within any longer text that begins with text, so that a line too long to hold can
    // be converted piece by piece: the rest may be part of a character that goes on. In an
    // encoding other than UTF-8 and Windows-1252 the cut comes before a byte that is an ASCII
    // character for certain, and may be 0 where text holds none.
    std::size_t CompletePrefix(std::string_view text) const;

private:
    enum class Kind { Utf8, Cp1252, Other };

    std::string ToCp1252Slow(std::string_view text) const;
    std::string FromCp1252Slow(std::string_view text) const;

    Kind kind_ = Kind::Other;
#ifndef _WIN32
    struct IconvClose {
        void operator()(iconv_t cd) const { iconv_close(cd); }
    };
    using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvClose>;
    static IconvHandle Open(const std::string& to, const std::string& from);

    IconvHandle toUtf8_;
    IconvHandle fromUtf8_;
#endif
    bool asciiIn_ = true;  // ASCII text is the same in the locale encoding and in Windows-1252
    bool asciiOut_ = true; // and the same on the way back
};

// The encoding of the current LC_CTYPE locale; on Windows always UTF-8 (the arguments
// are taken as Unicode and given to the program as UTF-8).
std::string CurrentCodeset();

} // namespace corvane::cli
