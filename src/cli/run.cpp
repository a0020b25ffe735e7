#include "run.h"

#include "base_command.h"
#include "batch.h"
#include "command_line.h"
#include "line_answer.h"
#include "system.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

namespace corvane::cli {
namespace {

constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;
constexpr int kStandardInput = 0;

// Beyond this, the one reading and the one writing thread set the pace.
constexpr unsigned kMaxBatchThreads = 8;

// What one more converting thread takes of the address space, at most: its stack and its
// share of the blocks in flight (measured: about 0.4 MiB).
constexpr std::size_t kThreadAddressSpace = std::size_t{1} << 20;

// Under a limit on the address space (ulimit -v) the threads take at most half of what
// is left, so that the lines have room; a thread that the system then refuses is only
// one thread fewer.
unsigned ThreadsTheAddressSpaceAllows(unsigned wanted)
{
    const auto left = os::AddressSpaceLeft();
    if (!left) return wanted;
    return static_cast<unsigned>(
        std::clamp<std::size_t>(*left / 2 / kThreadAddressSpace, 1, wanted));
}

void Complain(std::string_view message)
{
    std::string line = "corvane-cli: ";
    line.append(message);
    line.push_back('\n');
    os::WriteAll(kStandardError, line);
}

int ReportIoFailure(const char* what, int error)
{
    Complain(std::string(what) + ": " + std::strerror(error));
    return kExitIo;
}

int Print(std::string_view text)
{
    const int error = os::WriteAll(kStandardOutput, text);
    return error == 0 ? kExitResult : ReportIoFailure("cannot write to standard output", error);
}

// One conversion: its answer on standard output, or the "Input Error" message on
// standard error.
int AnswerOnce(const Invocation& run, const std::string& codeset)
{
    LineAnswerer answerer(MakeConverter(run), codeset);
    std::string line;
    const Answer answer = answerer.AppendAnswer(run.operand, line);
    if (answer == Answer::InputError) {
        std::string message(kInputErrorText);
        message.push_back('\n');
        os::WriteAll(kStandardError, message);
        return kExitInputError;
    }
    line.push_back('\n');
    const int status = Print(line);
    return status == kExitResult && answer == Answer::Error ? kExitError : status;
}

int AnswerLines(const Invocation& run, const std::string& codeset)
{
    BatchSettings settings;
    settings.codeset = codeset;
    settings.threads =
        ThreadsTheAddressSpaceAllows(std::clamp(os::UsableProcessors(), 1u, kMaxBatchThreads));
    settings.flushEachLine = os::IsTerminal(kStandardOutput);
    const BatchOutcome outcome = RunBatch(
        kStandardInput, kStandardOutput, [&run] { return MakeConverter(run); }, settings);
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

} // namespace

int Run(const std::vector<std::string>& args)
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
        case Action::Help: return Print(HelpText());
        case Action::Version: return Print("corvane-cli " CORVANE_VERSION "\n");
        case Action::Base:
        case Action::Roman:
            return run.batch ? AnswerLines(run, os::LocaleCodeset())
                             : AnswerOnce(run, os::LocaleCodeset());
        }
    } catch (const std::exception& failure) {
        Complain(FailureMessage(failure));
    }
    return kExitSoftware;
}

} // namespace corvane::cli
