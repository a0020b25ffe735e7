// The pool of answering threads: answers in the input's order, whatever thread gives them
// and however large they are; the whole answers before the first line that fails, and no
// more; a failed write; and fewer threads than asked.
#include "cli_files.h"
#include "ordered_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

using cli::OrderedPool;

constexpr std::size_t kFlushSize = 4096; // small, so that large answers are written in parts

// Answers "word" with "word!", "big:N" with N letters, and fails at "fail" after half an
// answer: a failure that has written something of its line already.
class TestAnswerer : public OrderedPool::Answerer {
public:
    void AnswerLine(std::string_view piece, bool last, std::string& out) override
    {
        line_.append(piece);
        if (!last) return;
        const std::string line = std::move(line_);
        line_.clear();
        out.append(Answer(line));
        if (line == "fail") throw std::bad_alloc();
    }

    // The answer line, or for "fail" the half of one that it writes before it fails.
    static std::string Answer(const std::string& line)
    {
        if (line == "fail") return "fa";
        if (line.starts_with("big:")) return std::string(std::stoul(line.substr(4)), 'x') + "\n";
        return line + "!\n";
    }

private:
    std::string line_;
};

OrderedPool::AnswererFactory Answerers()
{
    return [] { return std::make_unique<TestAnswerer>(); };
}

// Blocks of lines as a batch hands them over: short lines, and here and there one whose
// answer is several flush sizes long.
std::vector<std::string> Blocks(std::size_t count)
{
    std::mt19937 random(25);
    std::vector<std::string> blocks;
    for (std::size_t b = 0; b < count; ++b) {
        std::string block;
        const std::size_t lines = 1 + random() % 60;
        for (std::size_t k = 0; k < lines; ++k) {
            if (k > 0) block += '\n';
            block += random() % 40 == 0 ? "big:" + std::to_string(random() % (5 * kFlushSize))
                                        : "w" + std::to_string(b) + "." + std::to_string(k);
        }
        blocks.push_back(block);
    }
    return blocks;
}

// The answers of the lines of blocks, up to the first "fail".
std::string Expected(const std::vector<std::string>& blocks)
{
    std::string expected;
    for (const std::string& block : blocks) {
        std::size_t at = 0;
        for (;;) {
            const std::size_t feed = block.find('\n', at);
            const std::string line = block.substr(at, feed - at);
            if (line == "fail") return expected;
            expected += TestAnswerer::Answer(line);
            if (feed == std::string::npos) break;
            at = feed + 1;
        }
    }
    return expected;
}

// A file that the pool writes to, read back once the pool is done.
class Output {
public:
    explicit Output(const char* mode = "wb") : path_(TempPath("pool")), file_(Open(mode)) {}
    ~Output()
    {
        if (file_) std::fclose(file_);
        std::remove(path_.c_str());
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    int Fd() const { return fileno(file_); }
    std::string Written() const { return ReadFile(path_); }

private:
    std::FILE* Open(const char* mode)
    {
        WriteFile(path_, "");
        return std::fopen(path_.c_str(), mode);
    }

    std::string path_;
    std::FILE* file_;
};

// How the blocks reach the pool: all handed over, or every third answered on the calling
// thread in its turn, the middle line of those in two pieces.
enum class Route { Handed, SomeHere };

void Feed(OrderedPool& pool, const std::vector<std::string>& blocks, Route route)
{
    TestAnswerer here;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::string_view block = blocks[b];
        if (route == Route::Handed || b % 3 != 2) {
            if (!pool.Submit(std::string(block))) return;
            continue;
        }
        const std::size_t cut = block.size() / 2;
        if (!pool.AnswerHere(block.substr(0, cut), false, here)
            || !pool.AnswerHere(block.substr(cut), true, here))
            return;
    }
    pool.Drain();
}

struct PoolCase {
    unsigned threads;
    Route route;
};

class OrderedPoolTest : public testing::TestWithParam<PoolCase> {};

TEST_P(OrderedPoolTest, WritesEveryAnswerInTheInputsOrder)
{
    const std::vector<std::string> blocks = Blocks(300);
    const Output output;
    {
        OrderedPool pool(output.Fd(), Answerers(), GetParam().threads, kFlushSize);
        ASSERT_EQ(pool.Workers(), GetParam().threads);
        Feed(pool, blocks, GetParam().route);
        pool.Finish();
        EXPECT_EQ(pool.Result().writeError, 0);
        EXPECT_FALSE(pool.Result().failure);
    }
    EXPECT_TRUE(output.Written() == Expected(blocks)) << "the answers differ";
}

// A line that fails stops the run after the whole answers of every line before it, when it
// fails on a thread of the pool or on the calling thread; where two fail, the first counts.
TEST_P(OrderedPoolTest, StopsAfterTheWholeAnswersBeforeTheFirstLineThatFails)
{
    for (const std::size_t failing : {0, 1, 40, 140, 299}) {
        std::vector<std::string> blocks = Blocks(300);
        blocks[failing] += "\nfail\nafter";
        if (failing + 5 < blocks.size()) blocks[failing + 5] = "fail";
        const Output output;
        {
            OrderedPool pool(output.Fd(), Answerers(), GetParam().threads, kFlushSize);
            Feed(pool, blocks, GetParam().route);
            pool.Finish();
            const OrderedPool::Outcome outcome = pool.Result();
            ASSERT_TRUE(outcome.failure) << "block " << failing;
            EXPECT_THROW(std::rethrow_exception(outcome.failure), std::bad_alloc);
            EXPECT_EQ(outcome.writeError, 0);
        }
        EXPECT_TRUE(output.Written() == Expected(blocks)) << "failing in block " << failing;
    }
}

// A write that fails stops the run: no more blocks are taken, and the error is kept.
TEST_P(OrderedPoolTest, StopsAtAFailedWrite)
{
    const Output readOnly("rb");
    OrderedPool pool(readOnly.Fd(), Answerers(), GetParam().threads, kFlushSize);
    Feed(pool, Blocks(300), GetParam().route);
    EXPECT_TRUE(pool.Stopped());
    EXPECT_FALSE(pool.Submit("w"));
    pool.Finish();
    EXPECT_NE(pool.Result().writeError, 0);
    EXPECT_FALSE(pool.Result().failure);
}

INSTANTIATE_TEST_SUITE_P(Cli, OrderedPoolTest,
                         testing::Values(PoolCase{1, Route::Handed}, PoolCase{3, Route::Handed},
                                         PoolCase{8, Route::Handed}, PoolCase{1, Route::SomeHere},
                                         PoolCase{8, Route::SomeHere}),
                         [](const testing::TestParamInfo<PoolCase>& row) {
                             return std::to_string(row.param.threads) + "Threads"
                                    + (row.param.route == Route::Handed ? "AllHanded"
                                                                        : "SomeAnsweredHere");
                         });

// A thread whose answerer cannot be built (memory ran out for it) is one thread fewer.
TEST(OrderedPoolThreads, AreFewerWhereAnswerersCannotBeBuilt)
{
    const std::vector<std::string> blocks = Blocks(100);
    for (const unsigned every : {2u, 1u}) {
        std::atomic<unsigned> built{0};
        const OrderedPool::AnswererFactory sometimes =
            [&]() -> std::unique_ptr<OrderedPool::Answerer> {
            if (++built % every == 0) throw std::bad_alloc();
            return std::make_unique<TestAnswerer>();
        };
        const Output output;
        OrderedPool pool(output.Fd(), sometimes, 6, kFlushSize);
        EXPECT_EQ(pool.Workers(), every == 1 ? 0u : 3u);
        if (pool.Workers() == 0) continue;
        Feed(pool, blocks, Route::Handed);
        pool.Finish();
        EXPECT_TRUE(output.Written() == Expected(blocks)) << "the answers differ";
    }
}

} // namespace
} // namespace corvane::test
