#pragma once
// Runs the built corvane-cli as a process, the way a user or a script does.
#include <cstddef>
#include <string>
#include <vector>

namespace corvane::test {

struct CliRun {
    int status = -1; // exit status, or 128 + signal number when a signal ended it
    std::string out; // standard output
    std::string err; // standard error
};

struct CliOptions {
    std::string input;              // standard input
    std::string inputPath;          // instead of input: read standard input from this file
    std::string outputPath;         // instead of capturing: write standard output here
    std::string locale = "C.UTF-8"; // LC_ALL; every other locale variable is removed
    std::string localePath;         // LOCPATH, for locales built by a test
    bool oneProcessor = false; // run on a single processor (the batch mode then uses one thread)
    std::size_t addressSpaceLimit = 0; // bytes, as ulimit -v sets it (0: none); not on Windows
    std::size_t fileSizeLimit = 0;     // bytes, as ulimit -f sets it (0: none); not on Windows
    bool nonBlockingPipes = false;     // CliSession: the program's ends of its pipes are
                                       // non-blocking, as a caller may leave them; not on Windows
};

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options = {});

// corvane-cli on pipes, for a conversation line by line: the test writes a line and
// waits for the answer while standard input stays open.
class CliSession {
public:
    CliSession(const std::vector<std::string>& args, const CliOptions& options = {});
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    void Send(const std::string& text);
    // The next output line with its "\n"; empty when none comes within 20 seconds or the
    // output ends first.
    std::string ReceiveLine();
    // Closes standard input, collects the rest of the output for ReceiveLine, and
    // returns the exit status.
    int Finish();

private:
    // The first whole line that has come, with its "\n", taken out of received_; empty
    // while none has.
    std::string TakeLine()
    {
        const std::size_t feed = received_.find('\n');
        if (feed == std::string::npos) return {};
        std::string line = received_.substr(0, feed + 1);
        received_.erase(0, feed + 1);
        return line;
    }

#ifdef _WIN32
    void* process_ = nullptr; // handles
    void* toChild_ = nullptr;
    void* fromChild_ = nullptr;
#else
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
#endif
    std::string received_;
};

// Runs a helper program (for example localedef) with the test's own environment and
// returns its exit status.
int RunProgram(const std::vector<std::string>& argv);

#ifdef _WIN32
struct ConsoleRun {
    int status = -1;
    std::string shown; // what the console shows, row after row (each as wide as the console)
};

// corvane-cli as in a command prompt: with its output and its messages on a console of
// the code page codePage, and typed what typed holds ("\r" for Enter, "\x1a" for Ctrl+Z);
// what the console shows then, in UTF-8. A program that still waits for keys after two
// minutes is ended, with status -1.
ConsoleRun RunCliOnConsole(const std::vector<std::string>& args, unsigned codePage,
                           const std::string& typed = {});
#endif

} // namespace corvane::test
