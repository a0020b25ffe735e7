#include "stream_io.h"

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

} // namespace

int WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), IoCount(text.size()));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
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
        if (errno != EINTR) return errno;
    }
}

} // namespace corvane::cli
