#pragma once
// Text conversion between the user's locale encoding and Windows-1252, the engine's
// single-byte character set.
#include "charset.h"
#include "system.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::cli {

// Converts between one locale encoding (a name as os::LocaleCodeset gives it: "UTF-8",
// "CP1252", "ANSI_X3.4-1968", "GBK", ...) and Windows-1252.
//
// A character that has no Windows-1252 code, and every byte that is not valid in the
// locale encoding, becomes "?"; on the way back, a Windows-1252 character that the
// locale encoding cannot show becomes "?" as well.
//   UTF-8:  "\xC3\xA9" (e-acute) -> "\xE9";  "\xE2\x85\xAB" (Roman twelve) -> "?"
//   ASCII:  "\xC3\xA9" -> "??"
//
// Text that is plain ASCII is passed through untouched whenever the encoding agrees
// with ASCII on it, which keeps the common case free of copies. An encoding of one byte
// per character goes by table; only the others take the system's conversion.
//
// Each thread needs a codec of its own. The constructor fails (Failure) when the system
// cannot convert the encoding; on Windows only UTF-8 and Windows-1252 can be converted.
class LocaleCodec {
public:
    explicit LocaleCodec(std::string_view codeset);

    // The Windows-1252 form of a text that comes in pieces, a piece at a time, in order
    // (last: the text ends with this one; a text that comes at once is its one piece): a
    // view of the piece itself or of scratch, valid while both live unchanged. Together, the
    // views are the form of the whole text. The bytes of a character that a piece's end cuts
    // are kept for the next piece: memory stays bounded, and time in proportion to the
    // text, however long it is.
    std::string_view ToCp1252(std::string_view piece, bool last, std::string& scratch)
    {
        // Most texts come at once, and in ASCII.
        if (last && !inPieces_ && (kind_ == Kind::Cp1252 || (asciiIn_ && IsAscii(piece))))
            return piece;
        return ConvertToCp1252(piece, last, scratch);
    }

    // The locale form of Windows-1252 text, as ToCp1252 gives it.
    std::string_view FromCp1252(std::string_view text, std::string& scratch);

    bool ReadsUtf8() const { return kind_ == Kind::Utf8; }

    // Whether FromCp1252 gives ASCII text as it is (in every encoding that agrees with ASCII).
    bool WritesAsciiAsItIs() const { return kind_ == Kind::Cp1252 || asciiOut_; }

private:
    enum class Kind { Utf8, Cp1252, SingleByte, Other };
    using ByteTable = std::array<char, 256>;

    bool FillTables();
    std::string_view ConvertToCp1252(std::string_view piece, bool last, std::string& scratch);
    std::string_view WholeToCp1252(std::string_view text, std::string& scratch);
    std::string_view PieceToCp1252(std::string_view piece, bool last, std::string& scratch);

    Kind kind_ = Kind::Other;
    std::unique_ptr<os::EncodingConverter> toUtf8_;
    std::unique_ptr<os::EncodingConverter> fromUtf8_;
    ByteTable toCp1252_{};   // SingleByte: each byte's Windows-1252 code
    ByteTable fromCp1252_{}; // and each Windows-1252 code's byte
    bool asciiIn_ = true;    // ASCII text is the same in the locale encoding and in Windows-1252
    bool asciiOut_ = true;   // and the same on the way back
    bool inPieces_ = false;  // a text in pieces has begun and not ended
    // Other, without shift states: the bytes that no character begins with.
    std::array<bool, 256> startsNothing_{};
    bool knowsStartsNothing_ = false;
    std::string carry_; // the start of a character cut by the end of the last piece
};

} // namespace corvane::cli
