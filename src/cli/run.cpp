#include "run.h"

#include "base_command.h"
#include "batch.h"
#include "command_line.h"
#include "locale_codec.h"
#include "roman_command.h"
#include "stream_io.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#include <sys/resource.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <thread>

#ifndef CORVANE_VERSION
#define CORVANE_VERSION "unknown"
#endif

namespace corvane::cli {
namespace {

// Beyond this, the one reading and the one writing thread set the pace.
constexpr unsigned kMaxBatchThreads = 8;

// The base converter's convert command, as the main window runs it.
class BaseLine : public LineConverter {
public:
    explicit BaseLine(const Invocation& run)
        : command_(run.fromText, run.toText, run.digits, kListFormat)
    {
    }

    Answer Convert(std::string_view input) override
    {
        command_.Run(input, outcome_);
        if (outcome_.failed) return Answer::InputError;
        return outcome_.output == kErrorMarker ? Answer::Error : Answer::Result;
    }
    std::string_view Output() const override { return outcome_.output; }

    Answer AppendAnswer(std::string_view input, std::string& out) override
    {
        return AnswerOf(command_.AppendOutput(input, out));
    }

    void AddPiece(std::string_view piece) override { pieces_.Add(piece); }
    Answer AppendPiecesAnswer(std::string& out) override
    {
        const BaseConvertCommand::Branch branch = command_.AppendOutput(pieces_, out);
        pieces_.Clear();
        return AnswerOf(branch);
    }

private:
    static Answer AnswerOf(BaseConvertCommand::Branch branch)
    {
        switch (branch) {
        case BaseConvertCommand::Branch::Result: return Answer::Result;
        case BaseConvertCommand::Branch::Error: return Answer::Error;
        case BaseConvertCommand::Branch::InputError: break;
        }
        return Answer::InputError;
    }

    // The lists hold plain integers, so the user's number conventions never come into play.
    static constexpr NumberFormat kListFormat{'.', ','};
    BaseConvertCommand command_;
    BaseConvertOutcome outcome_;
    PiecewiseInput pieces_;
};

// The Roman numeral window's convert command.
class RomanLine : public LineConverter {
public:
    explicit RomanLine(const Invocation& run) : run_(run), pieces_(run.fromText, run.toText) {}

    Answer Convert(std::string_view input) override
    {
        outcome_ = RunRomanConvert(input, run_.fromText, run_.toText);
        // The notations are sound, so the command passes a line over only when there is
        // no memory to copy it; the window would keep its old output, and an empty line
        // would pass for an answer.
        if (!outcome_.ran) throw std::bad_alloc();
        return outcome_.output == kErrorMarker ? Answer::Error : Answer::Result;
    }
    std::string_view Output() const override { return outcome_.output; }

    // The batch reads the line as it goes, without the upper-cased copy of it that the
    // window keeps, and appends the output straight to the answers.
    Answer AppendAnswer(std::string_view input, std::string& out) override
    {
        pieces_.Add(input);
        return AppendPiecesAnswer(out);
    }
    void AddPiece(std::string_view piece) override { pieces_.Add(piece); }
    Answer AppendPiecesAnswer(std::string& out) override
    {
        const std::size_t start = out.size();
        pieces_.AppendOutput(out);
        pieces_.Clear();
        return out.compare(start, std::string::npos, kErrorMarker) == 0 ? Answer::Error
                                                                        : Answer::Result;
    }

private:
    const Invocation& run_;
    RomanConvertOutcome outcome_;
    RomanConvertPieces pieces_;
};

// The processors this process may run on (fewer than the machine's under taskset or in
// a container).
unsigned UsableProcessors()
{
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process)));
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

// What one more converting thread takes of the address space, at most: its stack and its
// share of the blocks in flight (measured: about 0.4 MiB).
constexpr std::size_t kThreadAddressSpace = std::size_t{1} << 20;

// Under a limit on the address space (ulimit -v) the threads take at most half of what
// is left, so that the lines have room; a thread that the system then refuses is only
// one thread fewer.
unsigned ThreadsTheAddressSpaceAllows(unsigned wanted)
{
#ifdef __linux__
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    std::size_t pages = 0;
    if (!(std::ifstream("/proc/self/statm") >> pages)) return wanted;
    const std::size_t used = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (used >= limit.rlim_cur) return 1;
    const std::size_t spare = (limit.rlim_cur - used) / 2;
    return static_cast<unsigned>(std::clamp<std::size_t>(spare / kThreadAddressSpace, 1, wanted));
#else
    return wanted;
#endif
}

void Complain(std::string_view message)
{
    std::string line = "corvane-cli: ";
    line.append(message);
    line.push_back('\n');
    WriteAll(STDERR_FILENO, line);
}

int ReportIoFailure(const char* what, int error)
{
    Complain(std::string(what) + ": " + std::strerror(error));
    return kExitIo;
}

int PrintText(std::string_view text)
{
    const int error = WriteAll(STDOUT_FILENO, text);
    return error == 0 ? kExitResult : ReportIoFailure("cannot write to standard output", error);
}

int RunOnce(LineConverter& converter, const Invocation& run, const std::string& codeset)
{
    const LocaleCodec codec(codeset);
    std::string inScratch;
    const Answer answer = converter.Convert(codec.ToCp1252(run.operand, inScratch));
    if (answer == Answer::InputError) {
        std::string message(kInputErrorText);
        message.push_back('\n');
        WriteAll(STDERR_FILENO, message);
        return kExitInputError;
    }
    std::string outScratch;
    std::string line(codec.FromCp1252(converter.Output(), outScratch));
    line.push_back('\n');
    if (const int error = WriteAll(STDOUT_FILENO, line))
        return ReportIoFailure("cannot write to standard output", error);
    return answer == Answer::Error ? kExitError : kExitResult;
}

int RunLines(const ConverterFactory& makeConverter, const std::string& codeset)
{
    BatchSettings settings;
    settings.codeset = codeset;
    settings.threads =
        ThreadsTheAddressSpaceAllows(std::clamp(UsableProcessors(), 1u, kMaxBatchThreads));
    settings.flushEachLine = isatty(STDOUT_FILENO) == 1;
    const BatchOutcome outcome = RunBatch(STDIN_FILENO, STDOUT_FILENO, makeConverter, settings);
    if (outcome.writeError != 0)
        return ReportIoFailure("cannot write to standard output", outcome.writeError);
    if (outcome.readError != 0)
        return ReportIoFailure("cannot read standard input", outcome.readError);
    if (!outcome.failure.empty()) {
        Complain(outcome.failure);
        return kExitSoftware;
    }
    return kExitResult;
}

template <typename Line>
int RunConversions(const Invocation& run)
{
    const std::string codeset = CurrentCodeset();
    if (run.batch) return RunLines([&run] { return std::make_unique<Line>(run); }, codeset);
    Line line(run);
    return RunOnce(line, run, codeset);
}

} // namespace

int Run(const std::vector<std::string_view>& args)
{
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.usageError.empty()) {
        Complain(parsed.usageError + " (try corvane-cli --help)");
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
        Complain(FailureMessage(failure));
    }
    return kExitSoftware;
}

} // namespace corvane::cli
