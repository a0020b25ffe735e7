#pragma once
// The batch's input: large reads, and no copy of lines that lie whole in the read buffer.
#include "system.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace corvane::cli {

// Reads fd to its end in blocks of whole lines.
//
// ForEachBlock calls onLines(std::string_view) with one or more whole lines, each ending
// in "\n"; a last line without a line feed gets one, and an empty input gives no call.
// A line that does not fit the read buffer comes in pieces instead, without its "\n", in
// order: onLongLine(std::string_view piece, bool last) for each, the last (which may be
// empty) with last = true. Before every read, beforeRead() runs (a caller that buffers
// output flushes it there, so that an interactive partner sees the answers to what it has
// sent); when it returns false, reading stops. Memory: the read buffer, 1 MiB, whatever the
// lines. A non-blocking fd is waited for. Returns 0, or the errno of a failed read.
//   "ff\n10" -> onLines("ff\n10\n") (or "ff\n", then "10\n", as the reads fall)
class LineReader {
public:
    explicit LineReader(int fd);

    template <typename OnLines, typename OnLongLine, typename BeforeRead>
    int ForEachBlock(OnLines&& onLines, OnLongLine&& onLongLine, BeforeRead&& beforeRead)
    {
        std::size_t begin = 0;   // start of the first line not yet handed out
        std::size_t fresh = 0;   // start of the bytes not yet searched for a line feed
        std::size_t end = 0;     // end of the bytes read
        bool inLongLine = false; // the bytes from begin on go on a line handed out in part
        for (;;) {
            if (inLongLine) {
                const char* const data = buffer_.get();
                const void* feed = std::memchr(data + fresh, '\n', end - fresh);
                const std::size_t pieceEnd =
                    feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - data) : end;
                onLongLine(std::string_view(data + begin, pieceEnd - begin), feed != nullptr);
                inLongLine = feed == nullptr;
                begin = feed ? pieceEnd + 1 : end;
                fresh = begin;
            }
            if (!inLongLine) {
                if (const char* last = os::LastLineFeed(buffer_.get() + fresh, end - fresh)) {
                    const auto linesEnd = static_cast<std::size_t>(last - buffer_.get()) + 1;
                    onLines(std::string_view(buffer_.get() + begin, linesEnd - begin));
                    begin = linesEnd;
                }
                if (end - begin == capacity_) { // one line fills the buffer: hand it out in part
                    onLongLine(std::string_view(buffer_.get() + begin, end - begin), false);
                    inLongLine = true;
                    begin = end;
                }
            }
            MakeRoom(begin, end);
            fresh = end;
            if (!beforeRead()) return 0;
            std::size_t got = 0;
            if (const int error = Read(end, got)) return error;
            if (got == 0) {
                if (inLongLine) {
                    onLongLine(std::string_view(buffer_.get() + begin, end - begin), true);
                } else if (end > begin) {
                    buffer_[end++] = '\n'; // MakeRoom keeps room for it
                    onLines(std::string_view(buffer_.get() + begin, end - begin));
                }
                return 0;
            }
            end += got;
        }
    }

private:
    // Moves the unfinished line to the front of the buffer (begin becomes 0); the buffer
    // then has room to read more, and one byte beyond.
    void MakeRoom(std::size_t& begin, std::size_t& end);
    int Read(std::size_t at, std::size_t& got);

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_; // what reads may fill; the buffer holds one byte more
};

} // namespace corvane::cli
