// The limit for corvane-cli's batch on whole decimals: a plain loop that reads lines of
// decimal digits and writes each number's upper-case hexadecimal digits, and does nothing
// else (no checks, no character codes, no threads). bench/batch/compare.py runs it beside
// corvane-cli.
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

char input[1 << 20];
char output[(1 << 20) + 64];
std::size_t outputUsed = 0;

bool Flush()
{
    for (std::size_t done = 0; done < outputUsed;) {
        const ssize_t n = write(STDOUT_FILENO, output + done, outputUsed - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    outputUsed = 0;
    return true;
}

void WriteHex(std::uint64_t value)
{
    char digits[16];
    std::size_t start = sizeof digits;
    do {
        digits[--start] = "0123456789ABCDEF"[value & 15];
        value >>= 4;
    } while (value != 0);
    std::memcpy(output + outputUsed, digits + start, sizeof digits - start);
    outputUsed += sizeof digits - start;
    output[outputUsed++] = '\n';
}

} // namespace

int main()
{
    std::size_t kept = 0; // the start of an unfinished line, moved to the front
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, input + kept, sizeof input - kept);
        if (got <= 0) return got == 0 && Flush() ? 0 : 74;
        const char* line = input;
        const char* const end = input + kept + got;
        while (const char* feed = static_cast<const char*>(std::memchr(line, '\n', end - line))) {
            std::uint64_t value = 0;
            for (; line < feed; ++line) value = value * 10 + static_cast<unsigned>(*line - '0');
            WriteHex(value);
            if (outputUsed > sizeof output - 64 && !Flush()) return 74;
            line = feed + 1;
        }
        kept = static_cast<std::size_t>(end - line);
        std::memmove(input, line, kept);
    }
}
