// The operating-system calls of corvane-cli on Windows.
#include "system.h"

#include "charset.h"
#include "failure.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>

namespace corvane::cli::os {
namespace {

// The C library of Windows reads and writes an int's worth of bytes at most.
unsigned int IoCount(std::size_t size)
{
    return static_cast<unsigned int>(std::min<std::size_t>(size, 1u << 30));
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// UTF-8 bytes converted for the console at a time, and that many UTF-16 units at most.
constexpr std::size_t kConsolePiece = 8 << 10;

// A console shows what WriteConsoleW writes as it is, whatever its code page; the bytes
// of a UTF-8 text would be shown as characters of that code page.
int WriteToConsole(HANDLE console, std::string_view text)
{
    wchar_t wide[kConsolePiece];
    while (!text.empty()) {
        std::size_t size = std::min(text.size(), kConsolePiece);
        // Whole characters only: the piece ends before a byte that begins one.
        while (size < text.size() && size > 0
               && IsContinuation(static_cast<unsigned char>(text[size])))
            --size;
        if (size == 0) size = std::min(text.size(), kConsolePiece);
        const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(size), wide,
                                              static_cast<int>(kConsolePiece));
        if (units <= 0) return EILSEQ;
        for (DWORD done = 0; done < static_cast<DWORD>(units);) {
            DWORD written = 0;
            if (!WriteConsoleW(console, wide + done, static_cast<DWORD>(units) - done, &written,
                               nullptr)
                || written == 0)
                return EIO;
            done += written;
        }
        text.remove_prefix(size);
    }
    return 0;
}

} // namespace

std::vector<std::string> StartUp(int, char**)
{
    std::setlocale(LC_ALL, "");
    // The same bytes as on every other system: "\r\n" reaches the program as it is, and a
    // "\n" that it writes goes out alone.
    for (int fd = 0; fd <= 2; ++fd) _setmode(fd, _O_BINARY);
    // The arguments as UTF-8: the code page that main's arguments come in cannot hold every
    // character.
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    if (!wide) throw std::bad_alloc(); // it fails only for want of memory
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, wide.get()[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? static_cast<std::size_t>(size) : 1u, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.get()[i], -1, arg.data(), size, nullptr, nullptr);
        arg.pop_back(); // the final zero
        args.push_back(std::move(arg));
    }
    return args;
}

// The C library of Windows words its texts in English whatever the user's language.
const char* ErrorText(int error) { return std::strerror(error); }

std::string LocaleCodeset() { return "UTF-8"; }

// UTF-8, the one encoding here, has none.
bool HasShiftStates(std::string_view codeset) { return codeset != LocaleCodeset(); }

// Every text is UTF-8 here, whatever the console's code page (LocaleCodeset).
std::size_t CharacterAt(std::string_view text, std::mbstate_t&, char32_t& character)
{
    return Utf8CharacterAt(text, character);
}

std::string_view NativeHelpSwitch() { return "/?"; }

std::string_view HelpOnText()
{
    return R"(Text: arguments are read as Unicode, input lines as UTF-8, and both are
converted to Windows-1252; characters outside it become "?". Output to a
console is shown as Unicode whatever the console's code page; output to a file
or a pipe is written in UTF-8. A byte-order mark that opens the batch input is
skipped. Input typed at a console ends at Ctrl+Z.
)";
}

std::string_view HelpBatchExample() { return "type numbers.txt | corvane-cli base 10 16 --batch"; }

bool IsTerminal(int fd) { return IsConsole(HandleOf(fd)); }

bool InputReady(int fd)
{
    const HANDLE handle = HandleOf(fd);
    switch (GetFileType(handle)) {
    case FILE_TYPE_PIPE: {
        // A pipe whose writer has gone reads its end at once.
        DWORD available = 0;
        return !PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available > 0;
    }
    case FILE_TYPE_CHAR: return false; // a console may wait for the user
    default: return true;
    }
}

int Read(int fd, char* data, std::size_t size, std::size_t& got)
{
    // Binary mode gives Ctrl+Z as the byte it is, which typed input ends at; only standard
    // input is read.
    static bool typingEnded = false;
    got = 0;
    if (typingEnded) return 0;
    for (;;) {
        const int n = _read(fd, data, IoCount(size));
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            break;
        }
        if (errno != EINTR) return errno;
    }
    constexpr char kEndOfTyping = '\x1A';
    if (const void* end = std::memchr(data, kEndOfTyping, got); end && IsConsole(HandleOf(fd))) {
        got = static_cast<std::size_t>(static_cast<const char*>(end) - data);
        typingEnded = true;
    }
    return 0;
}

int WriteAll(int fd, std::string_view text)
{
    if (const HANDLE handle = HandleOf(fd); IsConsole(handle)) return WriteToConsole(handle, text);
    while (!text.empty()) {
        const int written = _write(fd, text.data(), IoCount(text.size()));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

const char* LastLineFeed(const char* data, std::size_t size)
{
    for (std::size_t i = size; i > 0; --i)
        if (data[i - 1] == '\n') return data + i - 1;
    return nullptr;
}

unsigned UsableProcessors()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process)));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

std::optional<std::size_t> AddressSpaceLeft() { return std::nullopt; }

void EconomiseThreads(std::size_t) {}

std::unique_ptr<EncodingConverter> EncodingConverter::Open(const std::string& to,
                                                           const std::string& from)
{
    throw Failure("cannot convert text from " + from + " to " + to);
}

} // namespace corvane::cli::os
