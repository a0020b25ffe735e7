#pragma once
// corvane-cli from main on: its arguments to its exit status.

namespace corvane::cli {

// Exit statuses, documented in --help and the manual page.
inline constexpr int kExitResult = 0;     // a result printed; in batch mode every line answered
inline constexpr int kExitError = 1;      // "Error" printed
inline constexpr int kExitInputError = 2; // the failure branch of the base converter
inline constexpr int kExitUsage = 64;
inline constexpr int kExitSoftware = 70;
inline constexpr int kExitIo = 74;

// Runs the program on main's arguments, standard input and output, in the encoding of the
// current locale, and returns its exit status. Reports on standard error. Never throws and
// never aborts: memory that runs out anywhere, even before an exception can be had, ends
// with "corvane-cli: out of memory" and kExitSoftware, written without allocating.
int Main(int argc, char** argv);

} // namespace corvane::cli
