#include "run.h"

#include "base_command.h"
#include "batch.h"
#include "command_line.h"
#include "line_answer.h"
#include "system.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cli {
namespace {

constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;
constexpr int kStandardInput = 0;

constexpr std::string_view kOutOfMemory = "corvane-cli: out of memory\n";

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

// Writes the parts to fd as one line, in one write where they fit, without allocating: the
// messages must come out when memory has run out too.
void WriteLine(int fd, std::initializer_list<std::string_view> parts)
{
    std::array<char, 4096> line;
    std::size_t used = 0;
    const auto put = [&](std::string_view text) {
        while (!text.empty()) {
            if (used == line.size()) {
                os::WriteAll(fd, std::string_view(line.data(), used));
                used = 0;
            }
            const std::size_t size = std::min(text.size(), line.size() - used);
            std::memcpy(line.data() + used, text.data(), size);
            used += size;
            text.remove_prefix(size);
        }
    };
    for (const std::string_view part : parts) put(part);
    put("\n");
    os::WriteAll(fd, std::string_view(line.data(), used));
}

template <typename... Parts>
void Complain(const Parts&... parts)
{
    WriteLine(kStandardError, {"corvane-cli: ", std::string_view(parts)...});
}

int ReportIoFailure(std::string_view what, int error)
{
    Complain(what, ": ", os::ErrorText(error));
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
        WriteLine(kStandardError, {kInputErrorText});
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
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    return kExitResult;
}

int Run(const std::vector<std::string>& args)
{
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.usageError.empty()) {
        Complain(parsed.usageError, " (try corvane-cli --help)");
        return kExitUsage;
    }
    const Invocation& run = parsed.invocation;
    switch (run.action) {
    case Action::Help: return Print(HelpText());
    case Action::Version: return Print("corvane-cli " CORVANE_VERSION "\n");
    case Action::Base:
    case Action::Roman:
        return run.batch ? AnswerLines(run, os::LocaleCodeset())
                         : AnswerOnce(run, os::LocaleCodeset());
    }
    return kExitSoftware;
}

// Set once an allocation has failed. Even the exception that says so takes memory; where
// there is none for it, the C++ runtime ends the program through std::terminate.
std::atomic<bool> memoryRanOut{false};
std::terminate_handler runtimeTerminate = nullptr;

void OnNoMemory()
{
    memoryRanOut = true;
    throw std::bad_alloc();
}

[[noreturn]] void OnTerminate()
{
    if (memoryRanOut) {
        os::WriteAll(kStandardError, kOutOfMemory);
        std::_Exit(kExitSoftware);
    }
    if (runtimeTerminate) runtimeTerminate();
    std::abort();
}

} // namespace

int Main(int argc, char** argv)
{
    std::set_new_handler(&OnNoMemory);
    runtimeTerminate = std::set_terminate(&OnTerminate);
    // The error trap of the program: whatever fails ends here with a message.
    try {
        return Run(os::StartUp(argc, argv));
    } catch (const std::bad_alloc&) {
        os::WriteAll(kStandardError, kOutOfMemory);
    } catch (const std::exception& failure) {
        Complain(failure.what());
    }
    return kExitSoftware;
}

} // namespace corvane::cli
