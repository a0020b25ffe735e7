#include "run.h"

#include "base_command.h"
#include "command_line.h"
#include "locale_codec.h"
#include "roman_command.h"
#include "stream_io.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#ifndef CORVANE_VERSION
#define CORVANE_VERSION "unknown"
#endif

namespace corvane::cli {
namespace {

enum class Answer { Result, Error, InputError };

// One conversion of the base converter, as the main window runs it.
class BaseLine {
public:
    explicit BaseLine(const Invocation& run) : run_(run) {}

    Answer operator()(std::string_view input)
    {
        outcome_ = RunBaseConvert(input, run_.fromText, run_.toText, run_.digits, kListFormat);
        if (outcome_.failed) return Answer::InputError;
        return outcome_.output == kErrorMarker ? Answer::Error : Answer::Result;
    }
    std::string_view output() const { return outcome_.output; }

private:
    // The lists hold plain integers, so the number conventions never come into play.
    static constexpr NumberFormat kListFormat{'.', ','};
    const Invocation& run_;
    BaseConvertOutcome outcome_;
};

// One conversion of the Roman numeral window.
class RomanLine {
public:
    explicit RomanLine(const Invocation& run) : run_(run) {}

    Answer operator()(std::string_view input)
    {
        outcome_ = RunRomanConvert(input, run_.fromText, run_.toText);
        return outcome_.output == kErrorMarker ? Answer::Error : Answer::Result;
    }
    std::string_view output() const { return outcome_.output; }

private:
    const Invocation& run_;
    RomanConvertOutcome outcome_;
};

void Complain(std::string_view message)
{
    std::string line = "corvane-cli: ";
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int ReportWriteFailure(const OutputSink& out)
{
    Complain(std::string("cannot write to standard output: ") + std::strerror(out.error()));
    return kExitIo;
}

int PrintText(std::string_view text)
{
    OutputSink out(STDOUT_FILENO, false);
    out.Write(text);
    out.Flush();
    return out.ok() ? kExitResult : ReportWriteFailure(out);
}

template <typename Line>
int RunOnce(Line& line, const Invocation& run, const LocaleCodec& codec)
{
    std::string inScratch;
    std::string outScratch;
    const Answer answer = line(codec.ToCp1252(run.operand, inScratch));
    if (answer == Answer::InputError) {
        std::string message(kInputErrorText);
        message.push_back('\n');
        std::fwrite(message.data(), 1, message.size(), stderr);
        return kExitInputError;
    }
    OutputSink out(STDOUT_FILENO, false);
    out.Write(codec.FromCp1252(line.output(), outScratch));
    out.EndLine();
    out.Flush();
    if (!out.ok()) return ReportWriteFailure(out);
    return answer == Answer::Error ? kExitError : kExitResult;
}

template <typename Line>
int RunBatch(Line& line, const LocaleCodec& codec)
{
    OutputSink out(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
    LineReader in(STDIN_FILENO);
    std::string inScratch;
    std::string outScratch;
    const int readError = in.ForEachLine(
        [&](std::string_view raw) {
            if (line(codec.ToCp1252(raw, inScratch)) == Answer::InputError)
                out.Write(kInputErrorTitle);
            else
                out.Write(codec.FromCp1252(line.output(), outScratch));
            out.EndLine();
        },
        [&out] {
            out.Flush();
            return out.ok();
        });
    out.Flush();
    if (!out.ok()) return ReportWriteFailure(out);
    if (readError != 0) {
        Complain(std::string("cannot read standard input: ") + std::strerror(readError));
        return kExitIo;
    }
    return kExitResult;
}

template <typename Line>
int RunConversions(const Invocation& run)
{
    const LocaleCodec codec(CurrentCodeset());
    Line line(run);
    return run.batch ? RunBatch(line, codec) : RunOnce(line, run, codec);
}

} // namespace

int Run(const std::vector<std::string_view>& args)
{
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.usageError.empty()) {
        Complain(parsed.usageError + " (see corvane-cli --help)");
        return kExitUsage;
    }
    const Invocation& run = parsed.invocation;
    // The error trap of the program: whatever fails ends here with a message.
    try {
        switch (run.action) {
        case Action::Help: return PrintText(HelpText());
        case Action::Version: return PrintText("corvane-cli " CORVANE_VERSION "\n");
        case Action::Base: return RunConversions<BaseLine>(run);
        case Action::Roman: return RunConversions<RomanLine>(run);
        }
    } catch (const std::exception& failure) {
        Complain(failure.what());
    }
    return kExitSoftware;
}

} // namespace corvane::cli
