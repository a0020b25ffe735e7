#pragma once
// While it lives, the test's process has no memory left to allocate but small blocks, as
// when memory runs out: the address space is limited to what the process has mapped
// (ulimit -v), and what the allocator holds free in it is taken. An allocation of some
// kilobytes then fails with std::bad_alloc; with room, one of more than room bytes does,
// while smaller ones (a message box's) can still be had. Only on Linux without
// AddressSanitizer (whose shadow memory takes terabytes of address space); Active() says
// whether it holds.
//   const NoMemoryLeft noMemory; if (!noMemory.Active()) GTEST_SKIP();
#include <cstddef>
#include <cstdlib>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#endif

namespace corvane::test {

class NoMemoryLeft {
public:
    explicit NoMemoryLeft(std::size_t room = 0)
    {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
        TouchStack();
        std::size_t pages = 0;
        if (getrlimit(RLIMIT_AS, &saved_) != 0 || !(std::ifstream("/proc/self/statm") >> pages))
            return;
        rlimit tight = saved_;
        tight.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        active_ = setrlimit(RLIMIT_AS, &tight) == 0;
        // The blocks taken are chained through their first bytes.
        for (std::size_t size = std::size_t{64} << 20; active_ && size >= kSmallest; size /= 2)
            while (void* block = std::malloc(size)) {
                *static_cast<void**>(block) = taken_;
                taken_ = block;
            }
        tight.rlim_cur += room;
        if (active_ && room > 0) active_ = setrlimit(RLIMIT_AS, &tight) == 0;
#else
        (void)room;
#endif
    }

    ~NoMemoryLeft()
    {
        while (taken_ != nullptr) {
            void* next = *static_cast<void**>(taken_);
            std::free(taken_);
            taken_ = next;
        }
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
        if (active_) setrlimit(RLIMIT_AS, &saved_);
#endif
    }

    NoMemoryLeft(const NoMemoryLeft&) = delete;
    NoMemoryLeft& operator=(const NoMemoryLeft&) = delete;

    bool Active() const { return active_; }

private:
    static constexpr std::size_t kSmallest = 4096;

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    // The stack grows into new address space: it has its room before the limit comes.
    [[gnu::noinline]] static void TouchStack()
    {
        volatile char room[256 << 10];
        std::memset(const_cast<char*>(room), 0, sizeof room);
    }

    rlimit saved_{};
#endif
    bool active_ = false;
    void* taken_ = nullptr;
};

} // namespace corvane::test
