#pragma once
// How corvane-cli answers a text: decoded from the locale's encoding, converted by the
// command of the invocation, and encoded back. A single conversion and every line of a
// batch take this one path.
#include "answer.h"
#include "command_line.h"
#include "locale_codec.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::cli {

// One command on Windows-1252 text, which comes in pieces, a piece at a time, in order (last:
// the text ends with this one; a text that comes at once is its one piece). After the last
// piece it appends the command's output to out (nothing for Answer::InputError) and says how
// the command ended; before, it appends nothing and says nothing. Memory stays bounded
// however long the text.
class LineConverter {
public:
    virtual ~LineConverter() = default;
    virtual std::optional<Answer> AppendOutput(std::string_view piece, bool last,
                                               std::string& out) = 0;
};

// The converter of the invocation's command: the base converter's or the Roman numeral
// window's, with its bases or notations and its digit count.
std::unique_ptr<LineConverter> MakeConverter(const Invocation& run);

using ConverterFactory = std::function<std::unique_ptr<LineConverter>()>;

// A converter with the locale's encoding around it; each thread needs one of its own.
class LineAnswerer {
public:
    // Fails (Failure) where LocaleCodec does.
    LineAnswerer(std::unique_ptr<LineConverter> converter, std::string_view codeset);

    // Appends the answer to text, in the locale's encoding, to out: the output, or nothing
    // for Answer::InputError.
    Answer AppendAnswer(std::string_view text, std::string& out);

    // A batch line, without its "\n", in pieces as LineReader hands them out (last: the
    // line ends with this one; a line that comes at once is its one piece, and is answered
    // where it lies): after the last piece, appends its answer line to out, the output or
    // "Input Error" and the line end. A line that ends in "\r" (its line ended in "\r\n",
    // or the input ends there) is answered without it, and its answer ends in "\r\n".
    //   "ff\r" -> "255\r\n" (from 16 to 10);  "12." -> "Input Error\n"
    void AnswerLine(std::string_view piece, bool last, std::string& out);

private:
    // AnswerLine for a line in more than one piece.
    void AnswerPiece(std::string_view piece, bool last, std::string& out);
    // Appends the converter's answer to a Windows-1252 piece to out, in the locale's encoding.
    std::optional<Answer> AppendInLocale(std::string_view cp1252, bool last, std::string& out);
    // The same where the locale writes ASCII otherwise.
    std::optional<Answer> AppendConvertedBack(std::string_view cp1252, bool last, std::string& out);

    std::unique_ptr<LineConverter> converter_;
    LocaleCodec codec_;
    std::string inScratch_;
    std::string outScratch_;
    bool pendingReturn_ = false; // the last piece ended in "\r", held back
};

} // namespace corvane::cli
