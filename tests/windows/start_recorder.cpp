// A program for the tests to start: it writes what it was started with to a file named
// after itself ("<own path>.ran") and ends. Lines: the command line, the current folder,
// whether the show command was given (0 or 1), and the show command.
#include <windows.h>

#include <string>

int main()
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return 1;
    char folder[MAX_PATH];
    if (GetCurrentDirectoryA(MAX_PATH, folder) == 0) return 1;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);

    const std::string record = std::string(GetCommandLineA()) + "\n" + folder + "\n"
                               + ((startup.dwFlags & STARTF_USESHOWWINDOW) ? "1" : "0") + "\n"
                               + std::to_string(startup.wShowWindow) + "\n";
    // Written beside and then renamed, so a reader never sees half a record.
    const std::string target = std::string(self) + ".ran";
    const std::string partial = target + ".part";
    const HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
    return ok && MoveFileExA(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
