#include "locale_codec.h"

#include "charset.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvane::cli {
namespace {

using Stop = os::EncodingConverter::Stop;

std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

enum class Direction { ToUtf8, FromUtf8 };

using ByteSet = std::array<bool, 256>;

// Input bytes per call of the converter: a call may look at all the input it is given, so
// the text goes in pieces, or a text of many bad bytes would take time by its square.
constexpr std::size_t kPiece = 1024;

// Appends the conversion of text to out, going on from the converter's shift state. A
// sequence that cannot be converted (invalid or incomplete input, or a character the
// target cannot hold) becomes "?": one byte of it on the way to UTF-8, one UTF-8 character
// of it on the way back. When last, the text ends here: the converter writes its way back
// to the initial state. Otherwise the bytes of a character that the end of text cuts are
// left for the next call. Returns how many bytes of text were converted.
//
// startsNothing, where given, holds the bytes that no character begins with wherever one may
// begin (as in an encoding without shift states): a run of them becomes a run of "?" without
// a call of the converter for each.
std::size_t Convert(os::EncodingConverter& converter, std::string_view text, bool last,
                    Direction direction, std::string& out, const ByteSet* startsNothing = nullptr)
{
    std::array<char, 4 * kPiece> buffer; // room for what a piece becomes, shifts included
    std::string_view rest = text;
    for (;;) {
        if (rest.empty() && !last) return text.size();
        const bool flushing = rest.empty();
        const std::string_view piece = rest.substr(0, kPiece);
        std::string_view in = piece;
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const Stop stop =
            flushing ? converter.Finish(outPtr, outLeft) : converter.Convert(in, outPtr, outLeft);
        out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
        rest.remove_prefix(piece.size() - in.size());
        if (stop == Stop::Full || (stop == Stop::Done && !flushing)) continue;
        if (flushing) return text.size();
        // A character cut by the end of the piece: the next piece begins with it.
        if (stop == Stop::Incomplete && in.size() < rest.size()) continue;
        // One cut by the end of the text: the next call goes on with it.
        if (stop == Stop::Incomplete && !last) return text.size() - rest.size();
        // A sequence that cannot be converted.
        std::size_t skip = direction == Direction::ToUtf8
                               ? 1
                               : Utf8SequenceLength(static_cast<unsigned char>(rest.front()));
        if (startsNothing) {
            while (skip < rest.size() && (*startsNothing)[static_cast<unsigned char>(rest[skip])])
                ++skip;
        }
        skip = std::min(skip, rest.size());
        rest.remove_prefix(skip);
        out.append(direction == Direction::ToUtf8 ? skip : 1, '?');
    }
}

// Each byte of text by table, into out.
void MapBytes(std::string_view text, const std::array<char, 256>& table, std::string& out)
{
    out.resize(text.size());
    std::transform(text.begin(), text.end(), out.begin(),
                   [&table](char c) { return table[static_cast<unsigned char>(c)]; });
}

std::string ConvertWhole(os::EncodingConverter& converter, std::string_view text,
                         Direction direction, const ByteSet* startsNothing = nullptr)
{
    converter.Reset();
    std::string out;
    out.reserve(text.size());
    Convert(converter, text, true, direction, out, startsNothing);
    return out;
}

// What converter makes of text from the initial state, at once and holding nothing back:
// "?" for a sequence that cannot be converted (or that the target cannot hold). False when
// it makes nothing or waits for more.
bool ConvertAtOnce(os::EncodingConverter& converter, std::string_view text, std::string& made)
{
    converter.Reset();
    std::array<char, 16> buffer;
    char* out = buffer.data();
    std::size_t outLeft = buffer.size();
    const Stop stop = converter.Convert(text, out, outLeft);
    if (stop == Stop::Invalid) {
        made.assign(1, '?');
        return true;
    }
    char* const converted = out;
    if (stop != Stop::Done || converted == buffer.data()
        || converter.Finish(out, outLeft) != Stop::Done || out != converted)
        return false;
    made.assign(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    return true;
}

} // namespace

LocaleCodec::LocaleCodec(std::string_view codeset)
{
    if (EqualsIgnoringAsciiCase(codeset, "UTF-8") || EqualsIgnoringAsciiCase(codeset, "UTF8")) {
        kind_ = Kind::Utf8;
        return;
    }
    if (EqualsIgnoringAsciiCase(codeset, "CP1252")
        || EqualsIgnoringAsciiCase(codeset, "WINDOWS-1252")) {
        kind_ = Kind::Cp1252;
        return;
    }
    const std::string name(codeset);
    toUtf8_ = os::EncodingConverter::Open("UTF-8", name);
    fromUtf8_ = os::EncodingConverter::Open(name, "UTF-8");
    if (FillTables()) {
        kind_ = Kind::SingleByte;
        for (std::size_t c = 0; c < 0x80; ++c) {
            asciiIn_ = asciiIn_ && toCp1252_[c] == static_cast<char>(c);
            asciiOut_ = asciiOut_ && fromCp1252_[c] == static_cast<char>(c);
        }
        return;
    }
    std::string ascii(128, '\0');
    for (std::size_t c = 0; c < ascii.size(); ++c) ascii[c] = static_cast<char>(c);
    asciiIn_ = Cp1252FromUtf8(ConvertWhole(*toUtf8_, ascii, Direction::ToUtf8)) == ascii;
    asciiOut_ = ConvertWhole(*fromUtf8_, Utf8FromCp1252(ascii), Direction::FromUtf8) == ascii;
    // Without shift states, a byte that the converter refuses on its own, at the start, is
    // refused wherever a character may begin.
    knowsStartsNothing_ = !os::HasShiftStates(codeset);
    for (std::size_t b = 0; knowsStartsNothing_ && b < startsNothing_.size(); ++b) {
        const char byte = static_cast<char>(b);
        std::string_view in(&byte, 1);
        std::array<char, 16> buffer;
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        toUtf8_->Reset();
        startsNothing_[b] = toUtf8_->Convert(in, out, outLeft) == Stop::Invalid;
    }
}

// An encoding whose every byte converts at once, on its own, to one character or to none
// (it is not valid), and whose every character is one byte, converts by table exactly as
// the system converts it. An encoding of several bytes per character has a byte that waits
// for the next, and one with shift states a byte that makes no character.
bool LocaleCodec::FillTables()
{
    std::string made;
    for (std::size_t b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        if (!ConvertAtOnce(*toUtf8_, std::string_view(&byte, 1), made)) return false;
        const std::string code = Cp1252FromUtf8(made);
        if (code.size() != 1) return false; // more than one character
        toCp1252_[b] = code.front();
        if (!ConvertAtOnce(*fromUtf8_, Utf8FromCp1252(std::string_view(&byte, 1)), made)
            || made.size() != 1)
            return false;
        fromCp1252_[b] = made.front();
    }
    return true;
}

std::string_view LocaleCodec::ConvertToCp1252(std::string_view piece, bool last,
                                              std::string& scratch)
{
    // A text that comes at once needs no carry from piece to piece.
    return last && !inPieces_ ? WholeToCp1252(piece, scratch) : PieceToCp1252(piece, last, scratch);
}

std::string_view LocaleCodec::WholeToCp1252(std::string_view text, std::string& scratch)
{
    if (kind_ == Kind::Cp1252 || (asciiIn_ && IsAscii(text))) return text;
    switch (kind_) {
    case Kind::Utf8: scratch = Cp1252FromUtf8(text); break;
    case Kind::SingleByte: MapBytes(text, toCp1252_, scratch); break;
    default:
        scratch = Cp1252FromUtf8(ConvertWhole(*toUtf8_, text, Direction::ToUtf8,
                                              knowsStartsNothing_ ? &startsNothing_ : nullptr));
        break;
    }
    return scratch;
}

std::string_view LocaleCodec::PieceToCp1252(std::string_view piece, bool last, std::string& scratch)
{
    if (kind_ == Kind::Cp1252 || kind_ == Kind::SingleByte) return WholeToCp1252(piece, scratch);
    if (!inPieces_) {
        inPieces_ = true;
        carry_.clear();
        if (kind_ == Kind::Other) toUtf8_->Reset();
    }
    inPieces_ = !last;
    if (carry_.empty() && asciiIn_ && kind_ == Kind::Utf8 && IsAscii(piece)) return piece;
    std::string bytes = std::move(carry_);
    bytes.append(piece);
    std::size_t complete = bytes.size();
    if (kind_ == Kind::Utf8) {
        if (!last) complete = Utf8CompletePrefix(bytes);
        scratch = Cp1252FromUtf8(std::string_view(bytes).substr(0, complete));
    } else {
        std::string utf8;
        utf8.reserve(bytes.size());
        complete = Convert(*toUtf8_, bytes, last, Direction::ToUtf8, utf8,
                           knowsStartsNothing_ ? &startsNothing_ : nullptr);
        scratch = Cp1252FromUtf8(utf8);
    }
    carry_ = bytes.substr(complete);
    return scratch;
}

std::string_view LocaleCodec::FromCp1252(std::string_view text, std::string& scratch)
{
    if (kind_ == Kind::Cp1252 || (asciiOut_ && IsAscii(text))) return text;
    switch (kind_) {
    case Kind::Utf8: scratch = Utf8FromCp1252(text); break;
    case Kind::SingleByte: MapBytes(text, fromCp1252_, scratch); break;
    default: scratch = ConvertWhole(*fromUtf8_, Utf8FromCp1252(text), Direction::FromUtf8); break;
    }
    return scratch;
}

} // namespace corvane::cli
