#pragma once
// Shared pieces of the fuzz targets: a check that aborts (so libFuzzer keeps the input),
// and a clock that turns a slow call of the code under test into a crash report.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace corvane::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "\n==fuzz check failed== %s:%d: %s\n", file, line, what);
    std::abort();
}

#define CORVANE_FUZZ_CHECK(cond)                                                                   \
    do {                                                                                           \
        if (!(cond)) ::corvane::fuzz::Fail(#cond, __FILE__, __LINE__);                             \
    } while (0)

// Measures the CPU time of one call on this thread, so a busy machine does not make a
// fast call look slow; aborts when it passes CORVANE_FUZZ_SLOW_MS (100 unless set; 0 turns
// the guard off). libFuzzer's own -timeout only counts whole seconds, and covers the
// target's own checks too.
class SlowCallGuard {
public:
    SlowCallGuard() : start_(Now()) {}
    SlowCallGuard(const SlowCallGuard&) = delete;
    SlowCallGuard& operator=(const SlowCallGuard&) = delete;
    ~SlowCallGuard()
    {
        const long limit = LimitMs();
        const double elapsedMs = (Now() - start_) * 1000.0;
        if (limit > 0 && elapsedMs > static_cast<double>(limit)) {
            std::fprintf(stderr, "\n==slow call== %.1f ms of CPU time, limit %ld ms\n", elapsedMs,
                         limit);
            std::abort();
        }
    }

private:
    static double Now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    static long LimitMs()
    {
        static const long limit = [] {
            const char* text = std::getenv("CORVANE_FUZZ_SLOW_MS");
            return text ? std::strtol(text, nullptr, 10) : 100L;
        }();
        return limit;
    }

    double start_;
};

// Calls f, one call of the code under test, under a SlowCallGuard.
template <typename F>
decltype(auto) Timed(F&& f)
{
    SlowCallGuard guard;
    return std::forward<F>(f)();
}

} // namespace corvane::fuzz
