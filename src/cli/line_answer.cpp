#include "line_answer.h"

#include "base_command.h"
#include "roman_command.h"

namespace corvane::cli {
namespace {

// The base converter's convert command. A text that comes at once is read where it lies;
// only one that comes in pieces is collected.
class BaseLine : public LineConverter {
public:
    explicit BaseLine(const Invocation& run)
        : command_(run.fromText, run.toText, run.digits, kListFormat)
    {
    }

    void Add(std::string_view piece) override
    {
        pieces_.Add(piece);
        inPieces_ = true;
    }

    Answer AppendAnswer(std::string_view lastPiece, std::string& out) override
    {
        if (!inPieces_) return command_.AppendOutput(lastPiece, out);
        inPieces_ = false;
        pieces_.Add(lastPiece);
        const Answer answer = command_.AppendOutput(pieces_, out);
        pieces_.Clear();
        return answer;
    }

private:
    // The bases are plain integers, so the user's number conventions never come into play.
    static constexpr NumberFormat kListFormat{'.', ','};
    BaseConvertCommand command_;
    PiecewiseInput pieces_;
    bool inPieces_ = false;
};

// The Roman numeral window's convert command. It reads the text as it goes, without the
// upper-cased copy that the window keeps.
class RomanLine : public LineConverter {
public:
    explicit RomanLine(const Invocation& run) : pieces_(run.fromText, run.toText) {}

    void Add(std::string_view piece) override { pieces_.Add(piece); }

    Answer AppendAnswer(std::string_view lastPiece, std::string& out) override
    {
        pieces_.Add(lastPiece);
        const Answer answer = pieces_.AppendOutput(out);
        pieces_.Clear();
        return answer;
    }

private:
    RomanConvertPieces pieces_;
};

// Appends the rest of an answer line after the output: "Input Error" in place of the output
// of the failure branch, and the line end.
void EndLine(Answer answer, bool carriageReturn, std::string& out)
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

Answer LineAnswerer::AppendAnswer(std::string_view text, std::string& out)
{
    return AppendInLocale(codec_.ToCp1252(text, inScratch_), out);
}

void LineAnswerer::AnswerLine(std::string_view line, std::string& out)
{
    const bool carriageReturn = line.ends_with('\r');
    if (carriageReturn) line.remove_suffix(1);
    EndLine(AppendAnswer(line, out), carriageReturn, out);
}

void LineAnswerer::AnswerLinePiece(std::string_view piece, bool last, std::string& out)
{
    if (pendingReturn_) {
        pendingReturn_ = false;
        if (last && piece.empty()) { // the "\r" ended the line
            EndLine(AppendInLocale(codec_.PieceToCp1252({}, true, inScratch_), out), true, out);
            return;
        }
        converter_->Add(codec_.PieceToCp1252("\r", false, inScratch_));
    }
    const bool carriageReturn = piece.ends_with('\r');
    if (carriageReturn) piece.remove_suffix(1);
    if (!last) { // a "\r" at the end may end the line: it waits for the next piece
        pendingReturn_ = carriageReturn;
        converter_->Add(codec_.PieceToCp1252(piece, false, inScratch_));
        return;
    }
    const std::string_view lastPiece = codec_.PieceToCp1252(piece, true, inScratch_);
    EndLine(AppendInLocale(lastPiece, out), carriageReturn, out);
}

Answer LineAnswerer::AppendInLocale(std::string_view cp1252, std::string& out)
{
    const std::size_t start = out.size();
    const Answer answer = converter_->AppendAnswer(cp1252, out);
    // The output went in as Windows-1252; where the locale writes it otherwise, it is put
    // back in the locale's form.
    const std::string_view written(out.data() + start, out.size() - start);
    const std::string_view shown = codec_.FromCp1252(written, outScratch_);
    if (shown.data() != written.data()) {
        out.resize(start);
        out.append(shown);
    }
    return answer;
}

} // namespace corvane::cli
