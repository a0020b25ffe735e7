#include "cli_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace corvane::cli::test {
namespace {

std::string TempPath(const std::string& what)
{
    static int serial = 0;
    return testing::TempDir() + "corvane-cli-" + std::to_string(getpid()) + "-" +
           std::to_string(++serial) + "-" + what;
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool IsLocaleVariable(const std::string& entry)
{
    return entry.starts_with("LC_") || entry.starts_with("LANG=") ||
           entry.starts_with("LANGUAGE=") || entry.starts_with("LOCPATH=");
}

int Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          posix_spawn_file_actions_t* actions)
{
    std::vector<char*> argvPtrs;
    for (const std::string& arg : argv) argvPtrs.push_back(const_cast<char*>(arg.c_str()));
    argvPtrs.push_back(nullptr);
    std::vector<char*> envPtrs;
    for (const std::string& entry : env) envPtrs.push_back(const_cast<char*>(entry.c_str()));
    envPtrs.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argvPtrs[0], actions, nullptr, argvPtrs.data(), envPtrs.data());
    if (rc != 0) return 127; // as a shell reports a program it cannot start
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

std::vector<std::string> OwnEnvironment()
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    return env;
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options)
{
    const std::string inPath = options.inputPath.empty() ? TempPath("in") : options.inputPath;
    if (options.inputPath.empty()) WriteFile(inPath, options.input);
    const std::string outPath = options.outputPath.empty() ? TempPath("out") : options.outputPath;
    const std::string errPath = TempPath("err");

    std::vector<std::string> env;
    for (const std::string& entry : OwnEnvironment())
        if (!IsLocaleVariable(entry)) env.push_back(entry);
    env.push_back("LC_ALL=" + options.locale);
    if (!options.localePath.empty()) env.push_back("LOCPATH=" + options.localePath);

    std::vector<std::string> argv{CORVANE_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child inherits the processors it may use.
    cpu_set_t allowed;
    const bool narrow = options.oneProcessor && sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    if (narrow) {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    CliRun run;
    run.status = Spawn(argv, env, &actions);
    if (narrow) sched_setaffinity(0, sizeof allowed, &allowed);
    posix_spawn_file_actions_destroy(&actions);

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
    const int status = Spawn(argv, OwnEnvironment(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

} // namespace corvane::cli::test
