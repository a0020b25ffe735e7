#pragma once
// The operating-system calls of corvane-cli, behind one small interface: posix/ and
// windows/ hold the two implementations, and the build picks one. Everything else in the
// command line is the same on every system.
#include <cstddef>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cli::os {

// --- the process ----------------------------------------------------------------------

// Sets the process up (the locale from the environment; standard input, output and error
// carry bytes untranslated; a limit on the file size makes a write fail rather than end the
// program) and returns the arguments after the program's name, in the encoding that
// LocaleCodeset names: as they come on POSIX, made from Unicode on Windows.
std::vector<std::string> StartUp(int argc, char** argv);

// The text of an errno value in English, as the C locale words it, whatever the user's
// locale (the program's messages are English); it takes no memory.
//   ErrorText(ENOSPC) -> "No space left on device"
const char* ErrorText(int error);

// The encoding of the arguments, the input and the output: the LC_CTYPE locale's, as
// nl_langinfo(CODESET) names it ("UTF-8", "ANSI_X3.4-1968", "GBK"); on Windows "UTF-8".
std::string LocaleCodeset();

// Whether an encoding has shift states, where what a byte stands for depends on the bytes
// before it; for any but the locale's own (LocaleCodeset), that is not known, and the
// answer is true.
bool HasShiftStates(std::string_view codeset);

// The character at the start of text in that encoding: its code point, and its length in
// bytes; 0 when no character begins there (a byte that is not valid, or a character that
// text cuts). state carries a shift state from one character to the next.
std::size_t CharacterAt(std::string_view text, std::mbstate_t& state, char32_t& character);

// The system's own way to ask a program for its help, besides --help and -h: "/?" on
// Windows; empty where there is none.
std::string_view NativeHelpSwitch();

// The paragraphs of the help that differ from system to system: how text is read and
// written, and an example of a batch fed by another program.
std::string_view HelpOnText();
std::string_view HelpBatchExample();

// --- standard input and output ----------------------------------------------------------

// True when fd is a terminal (on Windows: a console), where a user waits for each answer.
bool IsTerminal(int fd);

// True when a read of fd would not wait: data or the end of the input is there, or fd is
// a file.
bool InputReady(int fd);

// Reads at most size bytes of fd into data; got 0 is the end of the input. A read cut
// short by a signal is made again, and a non-blocking fd is waited for. On Windows, what is
// typed at a console ends at Ctrl+Z, as it does for every console program (a file or a pipe
// gives that byte as it is). Returns 0, or the errno of the failed read.
int Read(int fd, char* data, std::size_t size, std::size_t& got);

// Writes all of text, in the same way. On Windows, text for a console is shown as Unicode
// whatever its code page; everything else goes out as the bytes it is. Where a limit on the
// file size (ulimit -f) stops a file before the end of text, only the lines of text that
// fit go out, up to the last "\n" before the limit, and the write fails (EFBIG): the file
// never ends inside a line for it. Returns 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view text);

// The last "\n" of the size bytes at data, or null.
const char* LastLineFeed(const char* data, std::size_t size);

// --- threads ----------------------------------------------------------------------------

// The processors this process may run on (fewer than the machine's under taskset or in a
// container).
unsigned UsableProcessors();

// What a limit on the address space (ulimit -v) leaves of it for this process; none
// without such a limit.
std::optional<std::size_t> AddressSpaceLeft();

// Makes threads started from now on cheap in address space: small stacks of stackSize
// bytes, and no allocator arena of their own where the C library would reserve one for
// each thread.
void EconomiseThreads(std::size_t stackSize);

// --- encodings --------------------------------------------------------------------------

// A conversion between two encodings as the system offers it (iconv on POSIX). Windows
// offers none: there the program reads and writes UTF-8 and Windows-1252 only, which
// need no conversion of the system.
class EncodingConverter {
public:
    // Opens one from the encoding named from to the one named to; fails (Failure) when the
    // system cannot convert between them.
    static std::unique_ptr<EncodingConverter> Open(const std::string& to, const std::string& from);

    virtual ~EncodingConverter() = default;

    // Why Convert stopped.
    enum class Stop {
        Done,       // all of the input is converted
        Incomplete, // the input ends inside a character: the rest is its start
        Invalid,    // the input goes on with a sequence that cannot be converted
        Full,       // the output has no more room
    };

    // Back to the initial shift state, for a new text.
    virtual void Reset() = 0;
    // Converts from in to out as far as it goes, moving both on.
    virtual Stop Convert(std::string_view& in, char*& out, std::size_t& outLeft) = 0;
    // Writes what takes the output back to the initial shift state.
    virtual Stop Finish(char*& out, std::size_t& outLeft) = 0;
};

} // namespace corvane::cli::os
