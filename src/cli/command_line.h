#pragma once
// What corvane-cli is asked to do, read from its arguments.
#include "base_command.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cli {

enum class Action { Help, Version, Base, Roman };

struct Invocation {
    Action action = Action::Help;
    std::string fromText; // as the window's list holds it: "16", "Arabic"
    std::string toText;
    bool batch = false;
    std::string operand; // the numeral or text, still in the locale encoding
    std::int16_t digits = kDefaultDecimals;
};

struct ParsedCommandLine {
    Invocation invocation;
    std::string usageError; // empty when the arguments make sense
};

// Reads the arguments after the program name.
//   {"base", "16", "10", "ff"}                  -> Base, "16", "10", operand "ff"
//   {"base", "10", "2", "--digits", "3", "--", "-5"} -> digits 3, operand "-5"
//   {"roman", "ARABIC", "roman", "--batch"}     -> Roman, "Arabic", "Roman", batch
//   {"base", "1", "10", "5"}                    -> usage error (bases are 2 to 36)
// "--help" (or "-h", or the system's own switch, "/?" on Windows) anywhere after the
// command and before "--" asks for the help text, whatever else is wrong; as the command,
// it and "--version" stand alone. A message shows an argument with its control and format
// characters escaped ("\e", "\xe2\x80\xae").
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
const std::string& HelpText();

} // namespace corvane::cli
