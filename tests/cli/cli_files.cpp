/*
 * Makes unique temporary paths and moves whole files to and from strings in binary mode, so that
 * bytes arrive unchanged.
 */
#include "cli_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace corvane::test {

std::string TempPath(const std::string& what)
{
    // Tells apart paths made within one process; the process id below keeps test programs running
    // side by side from sharing files.
    static int serial = 0;
    return testing::TempDir() + "corvane-cli-" + std::to_string(getpid()) + "-"
           + std::to_string(++serial) + "-" + what;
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

} // namespace corvane::test
