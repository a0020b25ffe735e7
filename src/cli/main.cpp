#include "run.h"

#include <clocale>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <memory>
#include <string>

// The arguments as UTF-8: the code page that main's arguments come in cannot hold every
// character, and the program speaks UTF-8 on Windows.
static std::vector<std::string> Utf8Arguments()
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, wide.get()[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? static_cast<std::size_t>(size) : 1u, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.get()[i], -1, arg.data(), size, nullptr, nullptr);
        arg.pop_back(); // the final zero
        args.push_back(std::move(arg));
    }
    return args;
}

int main()
{
    std::setlocale(LC_ALL, "");
    // The same bytes as on every other system: a "\r" is part of a line, and lines end
    // with "\n" alone.
    for (int fd = 0; fd <= 2; ++fd) _setmode(fd, _O_BINARY);
    const std::vector<std::string> args = Utf8Arguments();
    return corvane::cli::Run(std::vector<std::string_view>(args.begin(), args.end()));
}
#else
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    return corvane::cli::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
#endif
