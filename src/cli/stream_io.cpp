/*
 * Manages the buffer for the ForEachPiece loop: each round moves the unfinished line to the front,
 * reads in behind it and, while still undecided, tests the input's start for the mark.
 */
#include "stream_io.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace corvane::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

} // namespace

LineReader::LineReader(int fd, bool skipUtf8Mark)
    : fd_(fd), markPending_(skipUtf8Mark), buffer_(new char[kBlockSize]), capacity_(kBlockSize)
{
}

void LineReader::SkipUtf8Mark(std::size_t& begin, std::size_t& fresh, std::size_t end)
{
    const std::string_view start(buffer_.get(), std::min(end, kUtf8Mark.size()));
    // After a read of only EF BB, start is still a prefix of the mark, so the next read decides.
    if (!kUtf8Mark.starts_with(start)) {
        markPending_ = false;
    } else if (start.size() == kUtf8Mark.size()) {
        markPending_ = false;
        begin = fresh = kUtf8Mark.size();
    } // else a pipe gave the mark's first bytes only: wait for the rest
}

void LineReader::MakeRoom(std::size_t& begin, std::size_t& end)
{
    if (begin > 0) {
        // The ranges may overlap, hence memmove; if everything was handed out, end becomes 0 too.
        std::memmove(buffer_.get(), buffer_.get() + begin, end - begin);
        end -= begin;
        begin = 0;
    }
}

int LineReader::Read(std::size_t at, std::size_t& got)
{
    // The size is never 0, as ForEachPiece empties a full buffer first; got 0 therefore means the
    // input's end.
    return os::Read(fd_, buffer_.get() + at, capacity_ - at, got);
}

} // namespace corvane::cli
