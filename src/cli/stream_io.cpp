#include "stream_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace corvane::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

} // namespace

OutputSink::OutputSink(int fd, bool flushEachLine)
    : fd_(fd), flushEachLine_(flushEachLine), buffer_(new char[kBlockSize])
{
}

OutputSink::~OutputSink() { Flush(); }

void OutputSink::Write(std::string_view text)
{
    if (text.size() > kBlockSize - used_) {
        Flush();
        if (text.size() >= kBlockSize) {
            WriteThrough(text);
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
}

void OutputSink::EndLine()
{
    if (used_ == kBlockSize) Flush();
    buffer_[used_++] = '\n';
    if (flushEachLine_) Flush();
}

void OutputSink::Flush()
{
    WriteThrough(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void OutputSink::WriteThrough(std::string_view text)
{
    while (!text.empty() && error_ == 0) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

LineReader::LineReader(int fd) : fd_(fd), buffer_(new char[kBlockSize]), capacity_(kBlockSize) {}

void LineReader::MakeRoom(std::size_t& begin, std::size_t& end)
{
    if (begin > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin, end - begin);
        end -= begin;
        begin = 0;
    }
    if (end == capacity_) { // one line fills the buffer: make it larger
        const std::size_t larger = capacity_ * 2;
        std::unique_ptr<char[]> grown(new char[larger]);
        std::memcpy(grown.get(), buffer_.get(), end);
        buffer_ = std::move(grown);
        capacity_ = larger;
    }
}

int LineReader::Read(std::size_t at, std::size_t& got)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.get() + at, capacity_ - at);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return 0;
        }
        if (errno != EINTR) return errno;
    }
}

} // namespace corvane::cli
