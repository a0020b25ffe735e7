/*
 * Carries out registry, file search, program start and mail link requests with the ANSI Windows
 * calls. Registry results are passed back as the system's own codes, while file search and program
 * start turn a failure into a thrown Failure that carries the Windows error number. Handles from a
 * search or a started process are closed before the method returns; an opened registry key stays
 * open until CloseKey.
 */
#include "windows_platform.h"

#include "failure.h"
#include "native_platform.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <string_view>
#include <vector>

namespace corvane::platform {

namespace {

// The roots are 32-bit values that a 64-bit HKEY holds sign-extended.
HKEY ToHkey(KeyHandle key)
{
    constexpr KeyHandle kFirstRoot = 0x80000000u;
    constexpr KeyHandle kLastRoot = 0x800000FFu;
    if (key >= kFirstRoot && key <= kLastRoot) {
        // Going through a signed 32-bit value copies the top bit upwards: 0x80000002 becomes
        // 0xFFFFFFFF80000002 in a 64-bit build. Handles outside the root range pass through
        // unchanged.
        const auto root = static_cast<LONG>(static_cast<std::uint32_t>(key));
        return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root));
    }
    return reinterpret_cast<HKEY>(key);
}

// The calls below read text up to its first zero, so a longer name would silently be cut to
// another one.
bool HasZeroByte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

[[noreturn]] void FailWithLastError(const std::string& what, DWORD error)
{
    throw Failure(what + " (Windows error " + std::to_string(error) + ")");
}

} // namespace

long WindowsRegistry::OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t access,
                              KeyHandle& key)
{
    if (HasZeroByte(subKey)) return ERROR_FILE_NOT_FOUND;
    HKEY opened = nullptr;
    const LSTATUS result = RegOpenKeyExA(ToHkey(root), subKey.c_str(), 0, access, &opened);
    // On failure the caller's key keeps its old value.
    if (result == ERROR_SUCCESS) key = reinterpret_cast<KeyHandle>(opened);
    return result;
}

long WindowsRegistry::QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                                 unsigned char* data, std::uint32_t& size)
{
    if (HasZeroByte(valueName)) return ERROR_FILE_NOT_FOUND;
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LSTATUS result =
        RegQueryValueExA(ToHkey(key), valueName.c_str(), nullptr, &valueType, data, &valueSize);
    // Both are written even on failure; with ERROR_MORE_DATA, size then tells the length needed.
    type = valueType;
    size = valueSize;
    return result;
}

void WindowsRegistry::CloseKey(KeyHandle key) { RegCloseKey(ToHkey(key)); }

std::string WindowsFileSearch::FindOrdinaryFile(const std::string& path)
{
    if (HasZeroByte(path)) throw Failure("cannot search for a file: the path holds a zero byte");
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // Read at once, before another call can replace the error.
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
            || error == ERROR_NO_MORE_FILES)
            return {};
        FailWithLastError("cannot search for " + path, error);
    }
    constexpr DWORD kNotOrdinary =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    std::string name;
    // FindFirstFileA takes wildcards, so a path may have several matches; folders, hidden and
    // system files are passed over.
    do {
        if ((found.dwFileAttributes & kNotOrdinary) == 0) {
            name = found.cFileName;
            break;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return name;
}

void WindowsProgramStarter::StartProgram(const std::string& path)
{
    if (HasZeroByte(path)) throw Failure("cannot start a program: the path holds a zero byte");
    std::string quoted = "\"" + path + "\"";
    // CreateProcessA takes a non-const command line, hence a writable copy with its own final
    // zero.
    std::vector<char> commandLine(quoted.begin(), quoted.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without this flag wShowWindow is ignored.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        FailWithLastError("cannot start " + path, GetLastError());
    // Closing the handles does not end the program; keeping them would leak two for each start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

void ShellMailLinkOpener::OpenMailLink(const std::string& link, std::uintptr_t owner)
{
    // The shell may hand the link to an extension, which needs COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ShellExecuteA(reinterpret_cast<HWND>(owner), nullptr, link.c_str(), nullptr, "c:\\",
                  SW_SHOWNORMAL);
    // S_FALSE, for COM already set up on this thread, also counts as success and needs its
    // matching call; a failed setup must not be undone.
    if (SUCCEEDED(com)) CoUninitialize();
}

NativeServices MakeNativeServices()
{
    // The order must follow the members of NativeServices.
    return {std::make_unique<WindowsRegistry>(), std::make_unique<WindowsFileSearch>(),
            std::make_unique<WindowsProgramStarter>(), std::make_unique<ShellMailLinkOpener>()};
}

} // namespace corvane::platform
