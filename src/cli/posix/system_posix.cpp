// The operating-system calls of corvane-cli on Linux and other POSIX systems.
#include "system.h"

#include "failure.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#include <pthread.h>
#endif

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <optional>
#include <thread>

namespace corvane::cli::os {
namespace {

enum class Direction { In, Out };

// After a read or write failed with error: 0 when it is to be tried again, the error
// otherwise. Whoever opened fd may have left it non-blocking (some shells and editors
// do), so "it would block" means waiting until it would not.
int RetryAfter(int error, int fd, Direction direction)
{
    // A result of 0 tells the caller to repeat the call at once: a signal came before any byte was
    // moved.
    if (error == EINTR) return 0;
    if (error != EAGAIN && error != EWOULDBLOCK) return error;
    pollfd ready{fd, static_cast<short>(direction == Direction::In ? POLLIN : POLLOUT), 0};
    // The wait has no time limit, and a signal only starts it again; any other poll error goes
    // back to the caller.
    while (poll(&ready, 1, -1) < 0)
        if (errno != EINTR) return errno;
    return 0; // ready, or closed or failed: the next try tells which
}

// Owns one iconv descriptor and closes it when destroyed. Copying is ruled out because two owners
// would close the same descriptor twice.
class Iconv : public EncodingConverter {
public:
    explicit Iconv(iconv_t cd) : cd_(cd) {}
    ~Iconv() override { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    void Reset() override { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // iconv itself moves from, out and outLeft past what it has converted, also when it stops
    // early. So in is set to the unread rest on every path, and the caller can go on from there
    // after Full or Incomplete.
    Stop Convert(std::string_view& in, char*& out, std::size_t& outLeft) override
    {
        // iconv takes a pointer to non-const text but does not write to the input.
        char* from = const_cast<char*>(in.data());
        std::size_t fromLeft = in.size();
        const std::size_t rc = iconv(cd_, &from, &fromLeft, &out, &outLeft);
        // Kept at once, before anything later can overwrite errno.
        const int error = errno;
        in = std::string_view(from, fromLeft);
        // Only -1 is a failure; a positive count means that some characters were converted
        // irreversibly, and still gives Done.
        return rc != static_cast<std::size_t>(-1) ? Stop::Done : StopOf(error);
    }

    Stop Finish(char*& out, std::size_t& outLeft) override
    {
        // With no input but an output, iconv writes the bytes that end a shift state, where Reset
        // passes no output and writes nothing. Those bytes need room too, so Full is possible
        // here.
        const std::size_t rc = iconv(cd_, nullptr, nullptr, &out, &outLeft);
        return rc != static_cast<std::size_t>(-1) ? Stop::Done : StopOf(errno);
    }

private:
    static Stop StopOf(int error)
    {
        switch (error) {
        case E2BIG: return Stop::Full;
        case EINVAL: return Stop::Incomplete;
        default: return Stop::Invalid;
        }
    }

    iconv_t cd_;
};

} // namespace

std::vector<std::string> StartUp(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    // A full file is no reason to end without a word: the write fails (EFBIG), and the
    // program says so, as for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

const char* ErrorText(int error)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t{});
    return english ? strerror_l(error, english) : "unknown error";
}

std::string LocaleCodeset()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? codeset : "";
}

bool HasShiftStates(std::string_view codeset)
{
    static const bool localeHasThem = std::mblen(nullptr, 0) != 0;
    return codeset != LocaleCodeset() || localeHasThem;
}

std::size_t CharacterAt(std::string_view text, std::mbstate_t& state, char32_t& character)
{
    wchar_t wide = 0;
    const std::size_t length = std::mbrtowc(&wide, text.data(), text.size(), &state);
    // mbrtowc returns -1 for an invalid sequence and -2 for one that the text cuts short. Either
    // can leave state unusable, so it is reset before the next character is tried.
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
        state = std::mbstate_t{}; // no character begins here
        return 0;
    }
    character = static_cast<char32_t>(wide);
    return std::max<std::size_t>(length, 1); // a zero byte is one byte long
}

std::string_view NativeHelpSwitch() { return ""; }

std::string_view HelpOnText()
{
    return R"(Text: arguments and input lines are read in the encoding of the locale
(LC_ALL, LC_CTYPE, LANG) and converted to Windows-1252; characters outside it
become "?". Output is converted back. In a UTF-8 locale, a byte-order mark that
opens the batch input is skipped.
)";
}

std::string_view HelpBatchExample() { return "seq 1 1000 | corvane-cli base 10 16 --batch"; }

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool InputReady(int fd)
{
    pollfd request{fd, POLLIN, 0};
    // The zero timeout makes poll return at once. A closed writer counts as ready too, since poll
    // reports a hang-up without being asked; a failed poll counts as not ready.
    return poll(&request, 1, 0) > 0;
}

// Returns after the first successful read, even if it brought fewer than size bytes. On failure
// got is left untouched.
int Read(int fd, char* data, std::size_t size, std::size_t& got)
{
    for (;;) {
        const ssize_t n = ::read(fd, data, size);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return 0;
        }
        if (const int error = RetryAfter(errno, fd, Direction::In)) return error;
    }
}

namespace {

// What a limit on the file size leaves of room in fd from where the next write goes; none
// without such a limit, and for anything but a regular file, which it does not limit.
std::optional<std::uint64_t> RoomBelowFileSizeLimit(int fd)
{
    // The limit is the caller's, and the program never changes it.
    static const rlimit limit = [] {
        rlimit got{};
        if (getrlimit(RLIMIT_FSIZE, &got) != 0) got.rlim_cur = RLIM_INFINITY;
        return got;
    }();
    if (limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    struct stat file {};
    if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    const int flags = fcntl(fd, F_GETFL);
    const off_t at = flags >= 0 && (flags & O_APPEND) != 0 ? file.st_size : lseek(fd, 0, SEEK_CUR);
    if (at < 0) return std::nullopt;
    const auto used = static_cast<std::uint64_t>(at);
    return used >= limit.rlim_cur ? 0 : limit.rlim_cur - used;
}

int WriteEach(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (const int error = RetryAfter(errno, fd, Direction::Out)) return error;
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

int WriteAll(int fd, std::string_view text)
{
    const std::optional<std::uint64_t> room = RoomBelowFileSizeLimit(fd);
    if (!room || text.size() <= *room) return WriteEach(fd, text);
    const std::size_t lastFeed = text.substr(0, static_cast<std::size_t>(*room)).rfind('\n');
    const int error =
        WriteEach(fd, text.substr(0, lastFeed == std::string_view::npos ? 0 : lastFeed + 1));
    return error != 0 ? error : EFBIG;
}

const char* LastLineFeed(const char* data, std::size_t size)
{
    return static_cast<const char*>(memrchr(data, '\n', size));
}

unsigned UsableProcessors()
{
    cpu_set_t set;
    // The call fails where the machine's processor mask is larger than cpu_set_t. The fallback may
    // report 0 for "unknown", which is raised to 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

std::optional<std::size_t> AddressSpaceLeft()
{
    rlimit limit{};
    // No value means "no limit to respect": the limit is infinite or, here and below, could not be
    // determined.
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    std::size_t pages = 0;
    // The first number in statm is the whole virtual size of the process in pages, the quantity
    // that RLIMIT_AS restricts.
    if (!(std::ifstream("/proc/self/statm") >> pages)) return std::nullopt;
    const std::size_t used = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // For example, 2560 pages of 4096 bytes are 10 MiB, which leaves 54 MiB of a 64 MiB limit. The
    // comparison comes first because the unsigned subtraction would wrap around to a huge value.
    return used >= limit.rlim_cur ? 0 : limit.rlim_cur - used;
}

void EconomiseThreads(std::size_t stackSize)
{
#ifdef __GLIBC__
    // By default every thread's allocator arena reserves 64 MiB, and every stack the stack
    // limit (8 MiB). The threads share the main arena instead; their small allocations still
    // go to caches of their own.
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    // Saving space is optional here: if a step fails, threads simply keep the default stack size.
    if (pthread_attr_init(&attributes) != 0) return;
    // A size below the system's minimum is refused, and the default then stays as it was. Once
    // set, it applies to threads created without attributes of their own, and not to those already
    // running.
    if (pthread_attr_setstacksize(&attributes, stackSize) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
#else
    (void)stackSize;
#endif
}

std::unique_ptr<EncodingConverter> EncodingConverter::Open(const std::string& to,
                                                           const std::string& from)
{
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1) && errno == ENOMEM) throw std::bad_alloc();
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw Failure("cannot convert text from " + from + " to " + to + ": " + ErrorText(errno));
    return std::make_unique<Iconv>(cd);
}

} // namespace corvane::cli::os
