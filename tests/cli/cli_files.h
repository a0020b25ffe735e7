#pragma once
// Files that the tests of corvane-cli hand to it or get back from it.
#include <string>

namespace corvane::test {

// A new path in the test's temporary folder, ending in what.
std::string TempPath(const std::string& what);
// Writes content, byte for byte, to path; fails (std::runtime_error) when it cannot.
void WriteFile(const std::string& path, const std::string& content);
// The bytes of path; empty when it cannot be read.
std::string ReadFile(const std::string& path);

} // namespace corvane::test
