/*
 * Starts corvane-cli with a controlled locale, optional limits and optional single processor, and
 * collects what it prints and how it ended. RunCli does this in one go with files as standard
 * streams, so a large output cannot block the program. CliSession keeps two pipes open instead:
 * Send writes, ReceiveLine collects bytes in received_ until a line is whole, and Finish closes
 * the input, drains the output and then waits. Both build their command and environment with the
 * same helpers and start through Start.
 */
#include "cli_process.h"

#include "cli_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

extern char** environ;

namespace corvane::test {
namespace {

// The "=" makes LANG, LANGUAGE and LOCPATH match as whole names, while "LC_" takes the entire
// family by prefix.
bool IsLocaleVariable(const std::string& entry)
{
    return entry.starts_with("LC_") || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=")
           || entry.starts_with("LOCPATH=");
}

// Starts a program; -1 when it cannot be started.
pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* actions)
{
    std::vector<char*> argvPtrs;
    // The pointers borrow from argv, which outlives the call. posix_spawnp asks for char* but does
    // not change the strings, hence the cast.
    for (const std::string& arg : argv) argvPtrs.push_back(const_cast<char*>(arg.c_str()));
    argvPtrs.push_back(nullptr);
    std::vector<char*> envPtrs;
    for (const std::string& entry : env) envPtrs.push_back(const_cast<char*>(entry.c_str()));
    envPtrs.push_back(nullptr);

    pid_t pid = 0;
    // Looks for a name without a slash on PATH, which is how "prlimit" is found.
    const int rc =
        posix_spawnp(&pid, argvPtrs[0], actions, nullptr, argvPtrs.data(), envPtrs.data());
    return rc == 0 ? pid : -1;
}

int Wait(pid_t pid)
{
    if (pid < 0) return 127; // as a shell reports a program it cannot start
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // The shell's convention: a program ended by signal 9 gives 137.
    return 128 + WTERMSIG(status);
}

int Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          posix_spawn_file_actions_t* actions)
{
    return Wait(Start(argv, env, actions));
}

std::vector<std::string> OwnEnvironment()
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    return env;
}

// While it lives, the test runs on one processor if asked, and a child started then
// inherits that.
class ProcessorsForChild {
public:
    explicit ProcessorsForChild(bool oneProcessor)
        : narrowed_(oneProcessor && sched_getaffinity(0, sizeof allowed_, &allowed_) == 0)
    {
        if (!narrowed_) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        // Takes the first processor the test is allowed to use, which need not be number 0.
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed_)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~ProcessorsForChild()
    {
        // Gives back the saved set only if it was read; otherwise allowed_ holds no processors.
        if (narrowed_) sched_setaffinity(0, sizeof allowed_, &allowed_);
    }
    ProcessorsForChild(const ProcessorsForChild&) = delete;
    ProcessorsForChild& operator=(const ProcessorsForChild&) = delete;

private:
    // Must stay declared before narrowed_: members are initialized in this order, and the
    // initializer of narrowed_ fills allowed_. The other way round, the {} would wipe the saved
    // set.
    cpu_set_t allowed_{};
    bool narrowed_;
};

std::vector<std::string> CliEnvironment(const CliOptions& options)
{
    std::vector<std::string> env;
    for (const std::string& entry : OwnEnvironment())
        if (!IsLocaleVariable(entry)) env.push_back(entry);
    // The inherited locale entries are gone by now, so this one has no duplicate and the test
    // machine's language has no influence.
    env.push_back("LC_ALL=" + options.locale);
    if (!options.localePath.empty()) env.push_back("LOCPATH=" + options.localePath);
    return env;
}

std::vector<std::string> CliArgv(const std::vector<std::string>& args, const CliOptions& options)
{
    std::vector<std::string> argv;
    // prlimit sets the limits on itself and then becomes the program, so the test process stays
    // unlimited. A limit of 1000000 bytes gives "prlimit --as=1000000 -- <corvane-cli> <args>".
    if (options.addressSpaceLimit > 0 || options.fileSizeLimit > 0) {
        argv.push_back("prlimit");
        if (options.addressSpaceLimit > 0)
            argv.push_back("--as=" + std::to_string(options.addressSpaceLimit));
        if (options.fileSizeLimit > 0)
            argv.push_back("--fsize=" + std::to_string(options.fileSizeLimit));
        // Ends prlimit's own options, so that those of corvane-cli are not read as such.
        argv.push_back("--");
    }
    argv.push_back(CORVANE_CLI_PATH);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options)
{
    const std::string inPath = options.inputPath.empty() ? TempPath("in") : options.inputPath;
    // Only a file made here is written, and only such files are deleted at the end; paths given by
    // the caller stay.
    if (options.inputPath.empty()) WriteFile(inPath, options.input);
    const std::string outPath = options.outputPath.empty() ? TempPath("out") : options.outputPath;
    const std::string errPath = TempPath("err");

    const std::vector<std::string> env = CliEnvironment(options);
    const std::vector<std::string> argv = CliArgv(args, options);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    CliRun run;
    {
        // The block ends after the program has, which gives the test its processors back before it
        // reads the results.
        const ProcessorsForChild processors(options.oneProcessor);
        run.status = Spawn(argv, env, &actions);
    }
    posix_spawn_file_actions_destroy(&actions);

    // With an outputPath, run.out stays empty and the caller reads the file.
    if (options.outputPath.empty()) {
        run.out = ReadFile(outPath);
        unlink(outPath.c_str());
    }
    run.err = ReadFile(errPath);
    unlink(errPath.c_str());
    if (options.inputPath.empty()) unlink(inPath.c_str());
    return run;
}

int RunProgram(const std::vector<std::string>& argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Unlike corvane-cli, the helper gets the environment with its locale variables untouched.
    const int status = Spawn(argv, OwnEnvironment(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

CliSession::CliSession(const std::vector<std::string>& args, const CliOptions& options)
{
    int input[2];
    int output[2];
    // Close-on-exec keeps the child from inheriting the test's ends. If it held a copy of
    // input[1], it would never see its input end. The copies made on 0 and 1 below do not carry
    // the flag.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    // Only the child's ends change; the test's own ends still block.
    if (options.nonBlockingPipes)
        for (const int end : {input[0], output[1]})
            fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    // A program that has gone makes Send fail rather than end the test with a signal.
    signal(SIGPIPE, SIG_IGN);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    {
        const ProcessorsForChild processors(options.oneProcessor);
        pid_ = Start(CliArgv(args, options), CliEnvironment(options), &actions);
    }
    posix_spawn_file_actions_destroy(&actions);
    // The test must drop its copies of the child's ends: while it held output[1], reading the
    // output would never reach an end.
    close(input[0]);
    close(output[1]);
    toChild_ = input[1];
    fromChild_ = output[0];
    if (pid_ < 0) throw std::runtime_error("cannot start corvane-cli");
}

CliSession::~CliSession() { Finish(); }

void CliSession::Send(const std::string& text)
{
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = write(toChild_, rest.data(), rest.size());
        if (written <= 0) throw std::runtime_error("cannot write to corvane-cli");
        // A pipe may take only part of the text, so the loop goes on with what is left.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string CliSession::ReceiveLine()
{
    for (;;) {
        // Lines already received come first, without waiting, and also after Finish. If one read
        // brings "a\nb", this gives "a\n" and keeps "b" until its line end arrives.
        if (std::string line = TakeLine(); !line.empty()) return line;
        if (fromChild_ < 0) return {};
        pollfd ready{fromChild_, POLLIN, 0};
        if (poll(&ready, 1, 20000) <= 0) return {};
        char buffer[65536];
        const ssize_t got = read(fromChild_, buffer, sizeof buffer);
        if (got <= 0) return {};
        received_.append(buffer, static_cast<std::size_t>(got));
    }
}

int CliSession::Finish()
{
    // A second call does nothing, so the destructor may follow an explicit Finish.
    if (pid_ < 0) return -1;
    // The end of its input is what tells the program to finish, so this comes before the reading.
    close(toChild_);
    char buffer[4096];
    ssize_t got = 0;
    // Reads to the end before waiting: a program stuck on a full pipe would never exit.
    while ((got = read(fromChild_, buffer, sizeof buffer)) > 0)
        received_.append(buffer, static_cast<std::size_t>(got));
    close(fromChild_);
    toChild_ = fromChild_ = -1;
    const int status = Wait(pid_);
    pid_ = -1;
    return status;
}

} // namespace corvane::test
