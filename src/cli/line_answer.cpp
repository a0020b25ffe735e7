#include "line_answer.h"

#include "base_command.h"
#include "roman_command.h"

namespace corvane::cli {
namespace {

// The base converter's convert command.
class BaseLine : public LineConverter {
public:
    explicit BaseLine(const Invocation& run)
        : command_(run.fromText, run.toText, run.digits, kListFormat)
    {
    }

    std::optional<Answer> AppendOutput(std::string_view piece, bool last, std::string& out) override
    {
        return command_.AppendOutput(piece, last, out);
    }

private:
    // The bases are plain integers, so the user's number conventions never come into play.
    static constexpr NumberFormat kListFormat{'.', ','};
    BaseConvertCommand command_;
};

// The Roman numeral window's convert command. It reads the text as it goes, without the
// upper-cased copy that the window keeps.
class RomanLine : public LineConverter {
public:
    explicit RomanLine(const Invocation& run) : command_(run.fromText, run.toText) {}

    std::optional<Answer> AppendOutput(std::string_view piece, bool last, std::string& out) override
    {
        return command_.AppendOutput(piece, last, out);
    }

private:
    RomanConvertCommand command_;
};

// Appends the rest of an answer line after the output: "Input Error" in place of the output
// of the failure branch, and the line end.
[[gnu::always_inline]] inline void EndLine(Answer answer, bool carriageReturn, std::string& out)
{
    if (answer == Answer::InputError) out.append(kInputErrorTitle);
    if (carriageReturn) out.push_back('\r');
    out.push_back('\n');
}

} // namespace

std::unique_ptr<LineConverter> MakeConverter(const Invocation& run)
{
    if (run.action == Action::Roman) return std::make_unique<RomanLine>(run);
    return std::make_unique<BaseLine>(run);
}

LineAnswerer::LineAnswerer(std::unique_ptr<LineConverter> converter, std::string_view codeset)
    : converter_(std::move(converter)), codec_(codeset)
{
}

[[gnu::always_inline]] inline std::optional<Answer>
LineAnswerer::AppendInLocale(std::string_view cp1252, bool last, std::string& out)
{
    // The commands write ASCII alone (digits, letters, the point, the marker), which needs
    // no conversion in most encodings.
    if (codec_.WritesAsciiAsItIs()) return converter_->AppendOutput(cp1252, last, out);
    return AppendConvertedBack(cp1252, last, out);
}

Answer LineAnswerer::AppendAnswer(std::string_view text, std::string& out)
{
    return *AppendInLocale(codec_.ToCp1252(text, true, inScratch_), true, out);
}

void LineAnswerer::AnswerLine(std::string_view piece, bool last, std::string& out)
{
    if (!last || pendingReturn_) {
        AnswerPiece(piece, last, out);
        return;
    }
    const bool carriageReturn = piece.ends_with('\r');
    if (carriageReturn) piece.remove_suffix(1);
    EndLine(*AppendInLocale(codec_.ToCp1252(piece, true, inScratch_), true, out), carriageReturn,
            out);
}

void LineAnswerer::AnswerPiece(std::string_view piece, bool last, std::string& out)
{
    // A "\r" held back at the end of the piece before ends the line when nothing follows it;
    // otherwise it is part of the line.
    const bool heldReturnEnds = pendingReturn_ && last && piece.empty();
    if (pendingReturn_ && !heldReturnEnds)
        AppendInLocale(codec_.ToCp1252("\r", false, inScratch_), false, out);
    pendingReturn_ = false;
    const bool carriageReturn = heldReturnEnds || piece.ends_with('\r');
    if (piece.ends_with('\r')) piece.remove_suffix(1);
    const std::string_view cp1252 = codec_.ToCp1252(piece, last, inScratch_);
    if (!last) { // a "\r" at the end may end the line: it waits for the next piece
        pendingReturn_ = carriageReturn;
        AppendInLocale(cp1252, false, out);
        return;
    }
    EndLine(*AppendInLocale(cp1252, true, out), carriageReturn, out);
}

std::optional<Answer> LineAnswerer::AppendConvertedBack(std::string_view cp1252, bool last,
                                                        std::string& out)
{
    const std::size_t start = out.size();
    const std::optional<Answer> answer = converter_->AppendOutput(cp1252, last, out);
    // The output went in as Windows-1252; the locale writes it otherwise.
    const std::string_view written(out.data() + start, out.size() - start);
    const std::string_view shown = codec_.FromCp1252(written, outScratch_);
    if (shown.data() != written.data()) {
        out.resize(start);
        out.append(shown);
    }
    return answer;
}

} // namespace corvane::cli
