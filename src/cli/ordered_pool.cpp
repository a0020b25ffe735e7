#include "ordered_pool.h"

#include "stream_io.h"
#include "system.h"

namespace corvane::cli {

OrderedPool::OrderedPool(int outFd, const AnswererFactory& makeAnswerer, unsigned threads,
                         std::size_t flushSize)
    : outFd_(outFd), flushSize_(flushSize)
{
    unsigned started = 0;
    try {
        threads_.reserve(threads + 1);
        threads_.emplace_back([this] { WriteInOrder(); });
        // Each thread builds its answerer before the constructor returns.
        for (; started < threads; ++started)
            threads_.emplace_back([this, &makeAnswerer] { Work(makeAnswerer); });
    } catch (const std::exception&) { // no more threads to be had: go on with those there
    }
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [&] { return workers_ + workersFailed_ == started; });
    maxQueued_ = 2 * workers_;
    maxParked_ = 2 * workers_;
}

OrderedPool::~OrderedPool() { Finish(); }

bool OrderedPool::Submit(std::string lines)
{
    std::unique_lock lock(mutex_);
    roomInQueue_.wait(lock, [this] { return queue_.size() < maxQueued_ || stopped_; });
    if (stopped_) return false;
    queue_.push_back(Task{submitted_, std::move(lines)});
    ++submitted_;
    lock.unlock();
    work_.notify_one();
    return true;
}

bool OrderedPool::AnswerHere(std::string_view piece, bool last, Answerer& answerer)
{
    if (!Drain()) return false;
    const std::uint64_t serial = submitted_; // only this thread hands blocks over
    std::string out;
    bool myTurn = true;
    try {
        return AnswerInto(piece, last, answerer, serial, out, myTurn) && Write(out);
    } catch (...) {
        FailAt(serial, std::current_exception(), out);
        return false;
    }
}

bool OrderedPool::Drain()
{
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [this] { return written_ == submitted_ || stopped_; });
    return !stopped_;
}

bool OrderedPool::Stopped()
{
    std::lock_guard lock(mutex_);
    return stopped_;
}

void OrderedPool::Finish()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    NotifyEveryone();
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

unsigned OrderedPool::Workers()
{
    std::lock_guard lock(mutex_);
    return workers_;
}

OrderedPool::Outcome OrderedPool::Result()
{
    std::lock_guard lock(mutex_);
    return {writeError_, failure_};
}

// Each thread builds its own answerer, so that what it changes for every line lies in its
// own memory and not in a cache line that another thread writes too.
void OrderedPool::Work(const AnswererFactory& makeAnswerer)
{
    std::unique_ptr<Answerer> answerer;
    try {
        answerer = makeAnswerer();
    } catch (...) { // no memory for it: one thread fewer
        Settle(false);
        return;
    }
    Settle(true);
    // Room for a block's answers as the last block needed, so that they seldom grow by
    // copying, and no more than that: most blocks' answers are a fraction of the flush size.
    std::size_t room = 0;
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] {
                return (!queue_.empty() && parked_.size() < maxParked_)
                       || (closing_ && queue_.empty()) || stopped_;
            });
            if (stopped_ || queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        roomInQueue_.notify_one(); // only the one thread that hands blocks over waits for it
        std::string out;
        bool myTurn = false;
        try { // error trap of the thread: a failure stops the run after the lines before it
            out.reserve(room);
            if (!AnswerInto(task.lines, true, *answerer, task.serial, out, myTurn)) return;
            room = myTurn ? flushSize_ : out.size() + out.size() / 8;
            {
                std::lock_guard lock(mutex_);
                parked_.emplace(task.serial, std::move(out));
            }
            progress_.notify_all();
        } catch (...) {
            FailAt(task.serial, std::current_exception(), out);
            return;
        }
    }
}

bool OrderedPool::AnswerInto(std::string_view piece, bool last, Answerer& answerer,
                             std::uint64_t serial, std::string& out, bool& myTurn)
{
    std::size_t whole = out.size(); // out up to here holds whole answers
    try {
        return ForEachLine(piece, last, [&](std::string_view line, bool lineLast) {
            answerer.AnswerLine(line, lineLast, out);
            whole = out.size();
            if (whole < flushSize_) return true;
            myTurn = myTurn || AwaitTurn(serial);
            if (!myTurn || !Write(out)) return false;
            whole = 0;
            out.reserve(flushSize_); // room for the next answers, without growing by steps
            return true;
        });
    } catch (...) {
        out.resize(whole);
        throw;
    }
}

void OrderedPool::FailAt(std::uint64_t serial, std::exception_ptr failure, std::string& out)
{
    {
        std::lock_guard lock(mutex_);
        if (serial < failedAt_) {
            failedAt_ = serial;
            failure_ = std::move(failure);
        }
    }
    progress_.notify_all(); // the writer stops before this block
    // The turn comes only when no block before this one failed.
    if (AwaitTurn(serial)) Write(out);
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    NotifyEveryone();
}

void OrderedPool::Settle(bool running)
{
    {
        std::lock_guard lock(mutex_);
        ++(running ? workers_ : workersFailed_);
    }
    progress_.notify_all();
}

// Writes the parked answers of the oldest unwritten block, block after block, up to the
// first block that failed, which writes what it has itself.
void OrderedPool::WriteInOrder()
{
    for (;;) {
        std::string out;
        {
            std::unique_lock lock(mutex_);
            progress_.wait(lock, [this] {
                return parked_.count(written_) > 0 || written_ == failedAt_
                       || (closing_ && written_ == submitted_) || stopped_;
            });
            const auto oldest = parked_.find(written_);
            if (stopped_ || written_ == failedAt_ || oldest == parked_.end()) return;
            out = std::move(oldest->second);
            parked_.erase(oldest);
        }
        work_.notify_one(); // a place for a parked block is free
        if (!Write(out)) return;
        {
            std::lock_guard lock(mutex_);
            ++written_;
        }
        progress_.notify_all();
    }
}

// Until a block's turn comes, the writer has nothing of it and nothing after it to write,
// so the block's own thread may write.
bool OrderedPool::AwaitTurn(std::uint64_t serial)
{
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [&] { return written_ == serial || stopped_; });
    return !stopped_;
}

bool OrderedPool::Write(std::string& out)
{
    const int error = os::WriteAll(outFd_, out);
    out.clear();
    // After a huge answer (a Roman numeral of millions of letters) the memory goes back.
    if (out.capacity() > 2 * flushSize_) std::string().swap(out);
    if (error != 0) StopWriting(error);
    return error == 0;
}

void OrderedPool::StopWriting(int error)
{
    {
        std::lock_guard lock(mutex_);
        if (writeError_ == 0) writeError_ = error;
        stopped_ = true;
    }
    NotifyEveryone();
}

void OrderedPool::NotifyEveryone()
{
    work_.notify_all();
    roomInQueue_.notify_all();
    progress_.notify_all();
}

} // namespace corvane::cli
