#pragma once
// The batch's input: large reads, and no copy of lines that lie whole in the read buffer.
#include "system.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace corvane::cli {

// Reads fd to its end in pieces of whole lines.
//
// ForEachPiece calls onPiece(std::string_view piece, bool last) with the input in order: a
// piece is one or more lines, separated by "\n", the last of which ends with the piece when
// last is true (its "\n", or the end of the input) and goes on in the next piece when last
// is false. Only a line that does not fit the read buffer goes on: it comes in pieces, in
// order, and the piece that ends it (which may be empty) may hold the lines after it too.
// An empty input gives no call. Before every read, beforeRead() runs (a caller that buffers
// output flushes it there, so that an interactive partner sees the answers to what it has
// sent); when it returns false, reading stops. Memory: the read buffer, 1 MiB, whatever the
// lines. A non-blocking fd is waited for. Returns 0, or the errno of a failed read.
//   "ff\n\n10" -> onPiece("ff\n", true) (the lines "ff" and ""), onPiece("10", true)
//   or, as the reads fall, onPiece("ff", true), onPiece("", true), onPiece("10", true)
//
// With skipUtf8Mark, a UTF-8 byte-order mark that opens the input (Windows editors write
// one) is no part of the first line; one anywhere else is.
class LineReader {
public:
    LineReader(int fd, bool skipUtf8Mark);

    template <typename OnPiece, typename BeforeRead>
    int ForEachPiece(OnPiece&& onPiece, BeforeRead&& beforeRead)
    {
        std::size_t begin = 0;   // start of the bytes not yet handed out
        std::size_t fresh = 0;   // start of the bytes not yet searched for a line feed
        std::size_t end = 0;     // end of the bytes read
        bool lineGoesOn = false; // the last piece handed out ended inside a line
        for (;;) {
            char* const data = buffer_.get();
            if (const char* feed = os::LastLineFeed(data + fresh, end - fresh)) {
                const auto linesEnd = static_cast<std::size_t>(feed - data);
                onPiece(std::string_view(data + begin, linesEnd - begin), true);
                begin = linesEnd + 1;
                lineGoesOn = false;
            } else if (end - begin == capacity_) { // one line fills the buffer: hand it out in part
                onPiece(std::string_view(data + begin, end - begin), false);
                begin = end;
                lineGoesOn = true;
            }
            MakeRoom(begin, end);
            fresh = end;
            if (!beforeRead()) return 0;
            std::size_t got = 0;
            if (const int error = Read(end, got)) return error;
            if (markPending_ && got > 0) SkipUtf8Mark(begin, fresh, end + got);
            if (got == 0) {
                if (end > begin || lineGoesOn)
                    onPiece(std::string_view(buffer_.get() + begin, end - begin), true);
                return 0;
            }
            end += got;
        }
    }

private:
    // Moves the unfinished line to the front of the buffer (begin becomes 0); the buffer
    // then has room to read more.
    void MakeRoom(std::size_t& begin, std::size_t& end);
    int Read(std::size_t at, std::size_t& got);
    // Steps begin and fresh over the mark once the input's first bytes tell whether it
    // opens with one; until then nothing of them has been handed out.
    void SkipUtf8Mark(std::size_t& begin, std::size_t& fresh, std::size_t end);

    int fd_;
    bool markPending_; // the input's first bytes may still be a byte-order mark
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
};

// The lines of a piece as LineReader hands it out, each given to onLine(line, last) without
// its "\n": every line but the piece's final one is whole (last = true), and the final one
// ends or goes on as the piece's last says. Stops early, returning false, when onLine does.
//   ForEachLine("ff\n1", false, onLine) -> onLine("ff", true), onLine("1", false)
template <typename OnLine>
bool ForEachLine(std::string_view piece, bool last, OnLine&& onLine)
{
    for (;;) {
        const std::size_t feed = piece.find('\n');
        if (feed == std::string_view::npos) return onLine(piece, last);
        if (!onLine(piece.substr(0, feed), true)) return false;
        piece.remove_prefix(feed + 1);
    }
}

} // namespace corvane::cli
