#include "stream_io.h"

#ifndef _WIN32
#include <poll.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace corvane::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

#ifdef _WIN32
// The C library of Windows reads and writes an int's worth of bytes at most.
unsigned int IoCount(std::size_t size)
{
    return static_cast<unsigned int>(std::min<std::size_t>(size, 1u << 30));
}
#else
std::size_t IoCount(std::size_t size) { return size; }
#endif

enum class Direction { In, Out };

// After a read or write failed with error: 0 when it is to be tried again, the error
// otherwise. Whoever opened fd may have left it non-blocking (some shells and editors
// do), so "it would block" means waiting until it would not.
int RetryAfter(int error, int fd, Direction direction)
{
    if (error == EINTR) return 0;
#ifdef _WIN32
    (void)fd;
    (void)direction;
    return error; // the C library of Windows has no non-blocking descriptors
#else
    if (error != EAGAIN && error != EWOULDBLOCK) return error;
    pollfd ready{fd, static_cast<short>(direction == Direction::In ? POLLIN : POLLOUT), 0};
    while (poll(&ready, 1, -1) < 0)
        if (errno != EINTR) return errno;
    return 0; // ready, or closed or failed: the next try tells which
#endif
}

} // namespace

int WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), IoCount(text.size()));
        if (written < 0) {
            if (const int error = RetryAfter(errno, fd, Direction::Out)) return error;
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

LineReader::LineReader(int fd) : fd_(fd), buffer_(new char[kBlockSize + 1]), capacity_(kBlockSize)
{
}

void LineReader::MakeRoom(std::size_t& begin, std::size_t& end)
{
    if (begin > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin, end - begin);
        end -= begin;
        begin = 0;
    }
}

int LineReader::Read(std::size_t at, std::size_t& got)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.get() + at, IoCount(capacity_ - at));
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return 0;
        }
        if (const int error = RetryAfter(errno, fd_, Direction::In)) return error;
    }
}

} // namespace corvane::cli
