#include "batch.h"

#include "stream_io.h"
#include "system.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace corvane::cli {
namespace {

constexpr std::size_t kFlushSize = std::size_t{512} << 10;   // answers collected before a write
constexpr std::size_t kTaskSize = std::size_t{32} << 10;     // input lines per parallel task
constexpr std::size_t kThreadStack = std::size_t{128} << 10; // a line takes under 64 KiB

// Calls onLine for each line of lines (whole lines, each ending in "\n"), without its
// "\n"; stops early when onLine returns false.
template <typename OnLine>
bool ForEachLineOf(std::string_view lines, OnLine&& onLine)
{
    while (!lines.empty()) {
        const std::size_t feed = lines.find('\n');
        if (!onLine(lines.substr(0, feed))) return false;
        lines.remove_prefix(feed + 1);
    }
    return true;
}

BatchOutcome RunOnThisThread(LineReader& reader, int outFd, const ConverterFactory& makeConverter,
                             const BatchSettings& settings)
{
    BatchOutcome outcome;
    LineAnswerer answerer(makeConverter(), settings.codeset);
    std::string pending;
    auto flush = [&] {
        if (outcome.writeError == 0) outcome.writeError = os::WriteAll(outFd, pending);
        pending.clear();
        return outcome.writeError == 0;
    };
    const auto flushWhenDue = [&] {
        return settings.flushEachLine || pending.size() >= kFlushSize ? flush() : true;
    };
    outcome.readError = reader.ForEachBlock(
        [&](std::string_view lines) {
            ForEachLineOf(lines, [&](std::string_view line) {
                answerer.AnswerLine(line, pending);
                return flushWhenDue();
            });
        },
        [&](std::string_view piece, bool last) {
            answerer.AnswerLinePiece(piece, last, pending);
            flushWhenDue();
        },
        flush);
    flush();
    return outcome;
}

// Threads that answer blocks of lines side by side, and one that writes the answers in
// the order of the blocks. A finished block's answers wait in parked_ until the blocks
// before it are written, so a thread that the system holds back delays the output but
// not the other threads. A block whose answers reach kFlushSize waits for its turn and
// then writes them itself as it goes, so memory stays bounded however long they are.
class OrderedPool {
public:
    // Starts the writer and up to settings.threads converting threads: as many as the
    // system gives (a limit on threads or on the address space may allow fewer), each
    // with its answerer built. Workers() says how many came up.
    OrderedPool(int outFd, const ConverterFactory& makeConverter, const BatchSettings& settings)
        : outFd_(outFd)
    {
        unsigned started = 0;
        try {
            threads_.reserve(settings.threads + 1);
            threads_.emplace_back([this] { WriteInOrder(); });
            for (; started < settings.threads; ++started)
                threads_.emplace_back(
                    [this, &makeConverter, &settings] { Work(makeConverter, settings.codeset); });
        } catch (const std::exception&) { // no more threads to be had: go on with those there
        }
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return workers_ + workersFailed_ == started; });
        maxQueued_ = 2 * workers_;
        maxParked_ = 2 * workers_;
    }

    ~OrderedPool() { Finish(); }
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // Hands over whole lines; waits while enough work is queued. False once stopped.
    bool Submit(std::string lines)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.size() < maxQueued_ || stopped_; });
        if (stopped_) return false;
        queue_.push_back(Task{submitted_++, std::move(lines)});
        lock.unlock();
        changed_.notify_all();
        return true;
    }

    // Waits until every submitted line is answered and written. False once stopped.
    bool Drain()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return written_ == submitted_ || stopped_; });
        return !stopped_;
    }

    // Answers whole lines on the calling thread, in their turn: once every block handed
    // over before them is written. For lines that there is no memory to copy.
    bool AnswerHere(std::string_view lines, LineAnswerer& answerer)
    {
        if (!Drain()) return false;
        std::string out;
        const bool whole = ForEachLineOf(lines, [&](std::string_view line) {
            answerer.AnswerLine(line, out);
            return out.size() < kFlushSize || Write(out);
        });
        return whole && Write(out);
    }

    // The same for a line that comes in pieces, a piece at a time (see LineReader): a line
    // too long to hold is rare, and only its answer is kept, for after its last piece.
    bool AnswerPieceHere(std::string_view piece, bool last, LineAnswerer& answerer)
    {
        if (!Drain()) return false;
        std::string out;
        answerer.AnswerLinePiece(piece, last, out);
        return out.empty() || Write(out);
    }

    bool Stopped()
    {
        std::lock_guard lock(mutex_);
        return stopped_;
    }

    // Lets the threads end once everything submitted is written, and waits for them.
    void Finish()
    {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads_)
            if (thread.joinable()) thread.join();
    }

    // The converting threads that are running.
    unsigned Workers()
    {
        std::lock_guard lock(mutex_);
        return workers_;
    }

    void Report(BatchOutcome& outcome)
    {
        std::lock_guard lock(mutex_);
        outcome.writeError = writeError_;
        outcome.failure = failure_;
    }

private:
    struct Task {
        std::uint64_t serial;
        std::string lines;
    };

    // Each thread builds its own answerer, so that what it changes for every line lies in
    // its own memory and not in a cache line that another thread writes too.
    void Work(const ConverterFactory& makeConverter, const std::string& codeset)
    {
        std::optional<LineAnswerer> answerer;
        try {
            answerer.emplace(makeConverter(), codeset);
        } catch (const std::exception&) { // no memory for it: one thread fewer
            Settle(false);
            return;
        }
        Settle(true);
        // Room for a block's answers as the last block needed, so that they seldom grow by
        // copying, and no more than that: most blocks' answers are a fraction of kFlushSize.
        std::size_t room = 0;
        try { // error trap of the thread: a failure stops the whole run
            for (;;) {
                Task task;
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [this] {
                        return (!queue_.empty() && parked_.size() < maxParked_)
                               || (closing_ && queue_.empty()) || stopped_;
                    });
                    if (stopped_ || queue_.empty()) return;
                    task = std::move(queue_.front());
                    queue_.pop_front();
                }
                changed_.notify_all();
                std::string out;
                out.reserve(room);
                bool myTurn = false;
                const bool whole = ForEachLineOf(task.lines, [&](std::string_view line) {
                    answerer->AnswerLine(line, out);
                    if (out.size() < kFlushSize) return true;
                    myTurn = myTurn || AwaitTurn(task.serial);
                    return myTurn && Write(out);
                });
                if (!whole) return;
                room = myTurn ? kFlushSize : out.size() + out.size() / 8;
                {
                    std::lock_guard lock(mutex_);
                    parked_.emplace(task.serial, std::move(out));
                }
                changed_.notify_all();
            }
        } catch (const std::exception& failure) {
            Stop(FailureMessage(failure), 0);
        }
    }

    void Settle(bool running)
    {
        {
            std::lock_guard lock(mutex_);
            ++(running ? workers_ : workersFailed_);
        }
        changed_.notify_all();
    }

    // Writes the parked answers of the oldest unwritten block, block after block.
    void WriteInOrder()
    {
        for (;;) {
            std::string out;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] {
                    return parked_.count(written_) > 0 || (closing_ && written_ == submitted_)
                           || stopped_;
                });
                if (stopped_ || parked_.count(written_) == 0) return;
                auto oldest = parked_.find(written_);
                out = std::move(oldest->second);
                parked_.erase(oldest);
            }
            if (!Write(out)) return;
            {
                std::lock_guard lock(mutex_);
                ++written_;
            }
            changed_.notify_all();
        }
    }

    // Until a block's turn comes, the writer has nothing of it and nothing after it to
    // write, so the block's own thread may write.
    bool AwaitTurn(std::uint64_t serial)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return written_ == serial || stopped_; });
        return !stopped_;
    }

    bool Write(std::string& out)
    {
        const int error = os::WriteAll(outFd_, out);
        out.clear();
        // After a huge answer (a Roman numeral of millions of letters) the memory goes back.
        if (out.capacity() > 2 * kFlushSize) {
            std::string().swap(out);
            out.reserve(kFlushSize);
        }
        if (error != 0) Stop("", error);
        return error == 0;
    }

    void Stop(const std::string& failure, int writeError)
    {
        {
            std::lock_guard lock(mutex_);
            if (failure_.empty()) failure_ = failure;
            if (writeError_ == 0) writeError_ = writeError;
            stopped_ = true;
        }
        changed_.notify_all();
    }

    const int outFd_;
    std::size_t maxQueued_ = 0;  // blocks waiting for a thread
    std::size_t maxParked_ = 0;  // answered blocks waiting for those before them
    unsigned workers_ = 0;       // converting threads with their answerer
    unsigned workersFailed_ = 0; // started, but without memory for an answerer
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    std::map<std::uint64_t, std::string> parked_;
    std::uint64_t submitted_ = 0; // blocks handed over
    std::uint64_t written_ = 0;   // blocks answered and written, the oldest first
    bool closing_ = false;
    bool stopped_ = false;
    int writeError_ = 0;
    std::string failure_;
    std::vector<std::thread> threads_;
};

BatchOutcome RunOnPool(OrderedPool& pool, LineReader& reader, int inFd,
                       const ConverterFactory& makeConverter, const BatchSettings& settings)
{
    BatchOutcome outcome;
    std::optional<LineAnswerer> here; // for lines too long to hold or that there is no memory
                                      // to hand over
    outcome.readError = reader.ForEachBlock(
        [&](std::string_view lines) {
            while (!lines.empty()) { // tasks of about kTaskSize, cut after a line feed
                std::size_t size = lines.size();
                if (size > kTaskSize) {
                    const std::size_t feed = lines.find('\n', kTaskSize - 1);
                    size = feed == std::string_view::npos ? lines.size() : feed + 1;
                }
                const std::string_view task = lines.substr(0, size);
                lines.remove_prefix(size);
                std::string copy;
                try {
                    copy.assign(task);
                } catch (const std::bad_alloc&) {
                    if (!here) here.emplace(makeConverter(), settings.codeset);
                    if (!pool.AnswerHere(task, *here)) return;
                    continue;
                }
                if (!pool.Submit(std::move(copy))) return;
            }
        },
        [&](std::string_view piece, bool last) {
            if (!here) here.emplace(makeConverter(), settings.codeset);
            pool.AnswerPieceHere(piece, last, *here);
        },
        [&] { return os::InputReady(inFd) ? !pool.Stopped() : pool.Drain(); });
    pool.Drain();
    pool.Finish();
    pool.Report(outcome);
    return outcome;
}

} // namespace

std::string FailureMessage(const std::exception& failure)
{
    return dynamic_cast<const std::bad_alloc*>(&failure) ? "out of memory" : failure.what();
}

BatchOutcome RunBatch(int inFd, int outFd, const ConverterFactory& makeConverter,
                      const BatchSettings& settings)
{
    const LocaleCodec check(settings.codeset); // fails here, before any thread starts
    LineReader reader(inFd);                   // before the threads, which take what memory is left
    if (settings.threads > 1 && !settings.flushEachLine) {
        // Under a limit on the address space, what the threads reserve must leave room for
        // the lines.
        os::EconomiseThreads(kThreadStack);
        OrderedPool pool(outFd, makeConverter, settings);
        if (pool.Workers() > 0) return RunOnPool(pool, reader, inFd, makeConverter, settings);
    } // not even one thread to be had: the lines are answered here
    return RunOnThisThread(reader, outFd, makeConverter, settings);
}

} // namespace corvane::cli
