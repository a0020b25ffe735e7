#pragma once
// Buffered line input and text output on raw file descriptors, for the batch mode:
// large reads and writes, no copy of a line that lies whole in the read buffer.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace corvane::cli {

// Collects output and writes it in large blocks. After a failed write the sink keeps
// the error, drops all further output, and ok() is false.
class OutputSink {
public:
    // flushEachLine: write every line at once (for a terminal).
    OutputSink(int fd, bool flushEachLine);
    ~OutputSink(); // flushes; a failure then goes unreported, so call Flush() first

    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    void Write(std::string_view text);
    // Ends a line: writes "\n", and flushes when lines are flushed one by one.
    void EndLine();
    void Flush();

    bool ok() const { return error_ == 0; }
    int error() const { return error_; } // errno of the failed write, 0 if none

private:
    void WriteThrough(std::string_view text);

    int fd_;
    bool flushEachLine_;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// Reads fd to its end and calls onLine(std::string_view) for every line, without its
// final line feed ("\r" and every other byte stay). A last line without a line feed
// counts; an empty input has no lines. Before every read that may block, beforeRead()
// runs (the caller flushes its output there, so an interactive partner sees the answers
// to what it has sent); when it returns false, reading stops there. Memory: the read
// buffer, which grows to the longest line. Returns 0, or the errno of a failed read.
class LineReader {
public:
    explicit LineReader(int fd);

    template <typename OnLine, typename BeforeRead>
    int ForEachLine(OnLine&& onLine, BeforeRead&& beforeRead)
    {
        std::size_t begin = 0; // start of the first line not yet handed out
        std::size_t scan = 0;  // where the search for the next line feed goes on
        std::size_t end = 0;   // end of the bytes read
        for (;;) {
            while (const void* found = std::memchr(buffer_.get() + scan, '\n', end - scan)) {
                const auto lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) -
                                                              buffer_.get());
                onLine(std::string_view(buffer_.get() + begin, lineEnd - begin));
                begin = scan = lineEnd + 1;
            }
            MakeRoom(begin, end);
            scan = end;
            if (!beforeRead()) return 0;
            std::size_t got = 0;
            if (const int error = Read(end, got)) return error;
            if (got == 0) {
                if (end > begin) onLine(std::string_view(buffer_.get() + begin, end - begin));
                return 0;
            }
            end += got;
        }
    }

private:
    // Moves the unfinished line to the front of the buffer and makes sure that there is
    // room to read more (begin becomes 0).
    void MakeRoom(std::size_t& begin, std::size_t& end);
    int Read(std::size_t at, std::size_t& got);

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
};

} // namespace corvane::cli
