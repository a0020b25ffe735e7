#include "batch.h"

#include "ordered_pool.h"
#include "stream_io.h"
#include "system.h"

#include <new>
#include <optional>

namespace corvane::cli {
namespace {

constexpr std::size_t kFlushSize = std::size_t{512} << 10;   // answers collected before a write
constexpr std::size_t kTaskSize = std::size_t{32} << 10;     // input lines per parallel task
constexpr std::size_t kThreadStack = std::size_t{128} << 10; // a line takes under 64 KiB

BatchOutcome RunOnThisThread(LineReader& reader, int outFd, const ConverterFactory& makeConverter,
                             const BatchSettings& settings)
{
    BatchOutcome outcome;
    std::string pending;
    std::size_t whole = 0; // pending up to here holds whole answer lines
    auto flush = [&] {
        if (outcome.writeError == 0) outcome.writeError = os::WriteAll(outFd, pending);
        pending.clear();
        whole = 0;
        return outcome.writeError == 0;
    };
    try { // the error trap of the batch: it stops at the line that fails
        LineAnswerer answerer(makeConverter(), settings.codeset);
        outcome.readError = reader.ForEachPiece(
            [&](std::string_view piece, bool last) {
                ForEachLine(piece, last, [&](std::string_view line, bool lineLast) {
                    answerer.AnswerLine(line, lineLast, pending);
                    whole = pending.size();
                    return settings.flushEachLine || whole >= kFlushSize ? flush() : true;
                });
            },
            flush);
    } catch (...) {
        pending.resize(whole);
        outcome.failure = std::current_exception();
    }
    flush();
    return outcome;
}

// A converter with its locale's encoding for a thread of the pool.
class PoolAnswerer : public OrderedPool::Answerer {
public:
    PoolAnswerer(const ConverterFactory& makeConverter, const std::string& codeset)
        : answerer_(makeConverter(), codeset)
    {
    }

    void AnswerLine(std::string_view piece, bool last, std::string& out) override
    {
        answerer_.AnswerLine(piece, last, out);
    }

private:
    LineAnswerer answerer_;
};

BatchOutcome RunOnPool(OrderedPool& pool, LineReader& reader, int inFd,
                       const ConverterFactory& makeConverter, const BatchSettings& settings)
{
    BatchOutcome outcome;
    std::exception_ptr failure;
    // For lines that there is no memory to hand over, and lines too long to hold.
    std::optional<PoolAnswerer> here;
    bool lineGoesOn = false; // the last piece ended inside a line: its rest is answered here
    const auto answerHere = [&](std::string_view piece, bool last) {
        if (!here) here.emplace(makeConverter, settings.codeset);
        return pool.AnswerHere(piece, last, *here);
    };
    // Whole lines, separated by "\n", go to the pool in blocks of about kTaskSize, cut
    // between lines.
    const auto submitLines = [&](std::string_view lines) {
        for (;;) {
            const std::size_t feed =
                lines.size() > kTaskSize ? lines.find('\n', kTaskSize - 1) : std::string_view::npos;
            const std::string_view block = lines.substr(0, feed);
            std::string copy;
            bool copied = true;
            try {
                copy.assign(block);
            } catch (const std::bad_alloc&) { // no memory to copy them: they are answered here
                copied = false;
            }
            if (!(copied ? pool.Submit(std::move(copy)) : answerHere(block, true))) return false;
            if (feed == std::string_view::npos) return true;
            lines.remove_prefix(feed + 1);
        }
    };
    try {
        outcome.readError = reader.ForEachPiece(
            [&](std::string_view piece, bool last) {
                if (lineGoesOn) { // first the rest of a line too long to hold, up to its "\n"
                    const std::size_t feed = piece.find('\n');
                    lineGoesOn = feed == std::string_view::npos && !last;
                    if (!answerHere(piece.substr(0, feed), !lineGoesOn)
                        || feed == std::string_view::npos)
                        return;
                    piece.remove_prefix(feed + 1);
                }
                // Then whole lines, and the start of a line too long to hold when it goes on.
                const std::size_t linesEnd = last ? piece.size() : piece.rfind('\n');
                if (linesEnd != std::string_view::npos && !submitLines(piece.substr(0, linesEnd)))
                    return;
                if (last) return;
                lineGoesOn = true;
                answerHere(piece.substr(linesEnd == std::string_view::npos ? 0 : linesEnd + 1),
                           false);
            },
            [&] { return os::InputReady(inFd) ? !pool.Stopped() : pool.Drain(); });
    } catch (...) {
        failure = std::current_exception();
    }
    pool.Drain();
    pool.Finish();
    const OrderedPool::Outcome result = pool.Result();
    outcome.writeError = result.writeError;
    // A line of a block handed over failed before the lines read after it.
    outcome.failure = result.failure ? result.failure : failure;
    return outcome;
}

} // namespace

BatchOutcome RunBatch(int inFd, int outFd, const ConverterFactory& makeConverter,
                      const BatchSettings& settings)
{
    const LocaleCodec check(settings.codeset); // fails here, before any thread starts
    // Before the threads, which take what memory is left.
    LineReader reader(inFd, check.ReadsUtf8());
    if (settings.threads > 1 && !settings.flushEachLine) {
        // Under a limit on the address space, what the threads reserve must leave room for
        // the lines.
        os::EconomiseThreads(kThreadStack);
        OrderedPool pool(
            outFd, [&] { return std::make_unique<PoolAnswerer>(makeConverter, settings.codeset); },
            settings.threads, kFlushSize);
        if (pool.Workers() > 0) return RunOnPool(pool, reader, inFd, makeConverter, settings);
    } // not even one thread to be had: the lines are answered here
    return RunOnThisThread(reader, outFd, makeConverter, settings);
}

} // namespace corvane::cli
