#pragma once
// corvane-cli from its arguments to its exit status.
#include <string>
#include <vector>

namespace corvane::cli {

// Exit statuses, documented in --help and the manual page.
inline constexpr int kExitResult = 0;     // a result printed; in batch mode every line answered
inline constexpr int kExitError = 1;      // "Error" printed
inline constexpr int kExitInputError = 2; // the failure branch of the base converter
inline constexpr int kExitUsage = 64;
inline constexpr int kExitSoftware = 70;
inline constexpr int kExitIo = 74;

// Runs one invocation, given the arguments after the program's name, on standard input
// and output, in the encoding of the current locale. Reports on standard error; never
// throws.
int Run(const std::vector<std::string>& args);

} // namespace corvane::cli
