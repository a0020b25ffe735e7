/*
 * Keeps LineReader's buffer ready between reads: the unfinished line moves to the front and the
 * next read fills the space behind it.
 */
#include "stream_io.h"

namespace corvane::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

} // namespace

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
    // ForEachBlock hands out a full buffer before it reads again, so the size asked for is never
    // zero, which would look like the end of the input.
    return os::Read(fd_, buffer_.get() + at, capacity_ - at, got);
}

} // namespace corvane::cli
