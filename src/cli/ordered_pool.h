#pragma once
// Lines answered on several threads side by side, and their answers written in the input's
// order.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace corvane::cli {

// Threads that answer blocks of lines side by side, and one that writes the answers to an
// fd in the order of the blocks. A finished block's answers wait until the blocks before it
// are written, so a thread that the system holds back delays the output but not the other
// threads. A block whose answers reach the flush size waits for its turn and then writes
// them itself as it goes, so memory stays bounded however long they are.
//
// When answering a line fails (memory runs out, say), the run stops: what is written then is
// the answers of every line before the first line that failed, each whole, and nothing
// after them, so the output's lines tell where the input stopped. A failed write stops the
// run too.
class OrderedPool {
public:
    // How one thread answers lines; each thread has one of its own.
    class Answerer {
    public:
        virtual ~Answerer() = default;
        // Appends to out the answer of a line, given without its "\n" in pieces as
        // ForEachLine hands them out, after its last piece. Fails by throwing; what it
        // appended of the line then counts for nothing.
        virtual void AnswerLine(std::string_view piece, bool last, std::string& out) = 0;
    };
    using AnswererFactory = std::function<std::unique_ptr<Answerer>()>;

    // Starts the writer and up to threads answering threads: as many as the system gives (a
    // limit on threads or on the address space may allow fewer), each with the answerer
    // that makeAnswerer builds for it (a thread whose answerer fails to build ends at once).
    // Workers() says how many came up. Answers are written once flushSize bytes of them
    // are together, or their block is done.
    OrderedPool(int outFd, const AnswererFactory& makeAnswerer, unsigned threads,
                std::size_t flushSize);
    ~OrderedPool();
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // Hands over a block of whole lines, separated by "\n" (a piece that ForEachLine takes
    // with last = true); waits while enough blocks are queued. False once stopped.
    bool Submit(std::string lines);

    // Answers a piece of lines on the calling thread (see ForEachLine), in its turn: once
    // every block handed over before it is written. For lines that there is no memory to
    // copy, and for a line too long to hold, whose answer follows its last piece. False
    // once stopped.
    bool AnswerHere(std::string_view piece, bool last, Answerer& answerer);

    // Waits until every block handed over is answered and written. False once stopped.
    bool Drain();

    bool Stopped();

    // Lets the threads end once everything handed over is written, or the run stopped, and
    // waits for them.
    void Finish();

    // The answering threads that are running.
    unsigned Workers();

    struct Outcome {
        int writeError = 0;         // errno of the failed write, 0 if none
        std::exception_ptr failure; // what failed for the first line that failed, if any
    };
    // After Finish.
    Outcome Result();

private:
    struct Task {
        std::uint64_t serial;
        std::string lines;
    };

    void Work(const AnswererFactory& makeAnswerer);
    void Settle(bool running);
    void WriteInOrder();
    bool AwaitTurn(std::uint64_t serial);
    bool Write(std::string& out);
    // Answers lines on the calling thread for the block serial into out, and writes them
    // itself once they reach the flush size in its turn. On a failure, out keeps the
    // answers before the line that failed, and the failure passes on.
    bool AnswerInto(std::string_view piece, bool last, Answerer& answerer, std::uint64_t serial,
                    std::string& out, bool& myTurn);
    // The block serial failed after the answers in out: they are written in its turn,
    // unless a block before it failed too, and the run stops.
    void FailAt(std::uint64_t serial, std::exception_ptr failure, std::string& out);
    void StopWriting(int error);
    // After a change that every kind of waiter may wait for: the end of the run.
    void NotifyEveryone();

    static constexpr std::uint64_t kNone = UINT64_MAX;

    const int outFd_;
    const std::size_t flushSize_;
    std::size_t maxQueued_ = 0;  // blocks waiting for a thread
    std::size_t maxParked_ = 0;  // answered blocks waiting for those before them
    unsigned workers_ = 0;       // answering threads with their answerer
    unsigned workersFailed_ = 0; // started, but without an answerer
    std::mutex mutex_;
    // Each kind of waiter waits on its own, so that a change wakes only those it concerns:
    std::condition_variable work_;        // the answering threads, for a block to take
    std::condition_variable roomInQueue_; // the thread that hands blocks over
    std::condition_variable progress_;    // for blocks answered and written (the writer,
                                          // Drain, a block's turn, the threads' start)
    std::deque<Task> queue_;
    std::map<std::uint64_t, std::string> parked_;
    std::uint64_t submitted_ = 0;    // blocks handed over
    std::uint64_t written_ = 0;      // blocks answered and written, the oldest first
    std::uint64_t failedAt_ = kNone; // the first block in which a line failed
    bool closing_ = false;
    bool stopped_ = false;
    int writeError_ = 0;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

} // namespace corvane::cli
