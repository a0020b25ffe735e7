#include "windows_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace corvane::test {

namespace {

// For calls that report failure through GetLastError; registry functions return their code instead
// and go through CheckStatus.
void Check(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error(what + " failed (Windows error " + std::to_string(GetLastError())
                                 + ")");
}

void CheckStatus(LSTATUS status, const std::string& what)
{
    if (status != ERROR_SUCCESS)
        throw std::runtime_error(what + " failed (Windows error " + std::to_string(status) + ")");
}

std::string OwnFolder()
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    // A length equal to MAX_PATH means the path was cut short.
    Check(length > 0 && length < MAX_PATH, "GetModuleFileNameA");
    std::string path(self, length);
    return path.substr(0, path.find_last_of('\\'));
}

// Deletes depth first, since RemoveDirectoryA takes only empty folders. Results are ignored, so a
// missing path does no harm.
void RemoveTree(const std::string& path)
{
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Following these entries would recurse into the same folder forever or climb into its
            // parent.
            if (name == "." || name == "..") continue;
            const std::string child = path + "\\" + name;
            // DeleteFileA refuses read-only files, which MakeFile can create.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(search, &found));
        // An open search handle would keep the folder from being removed.
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

} // namespace

void StoreValue(const std::string& key, const std::string& name, DWORD type,
                const std::string& bytes)
{
    HKEY opened = nullptr;
    CheckStatus(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr,
                                REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &opened, nullptr),
                "RegCreateKeyExA " + key);
    // RegSetValueExA stores a text with a final zero that the data lacks when the byte after
    // the data is zero; a byte other than zero there keeps the value exactly as given.
    const std::string data = bytes + 'X';
    // The size leaves out the extra byte: "abc" is passed as "abcX" with size 3.
    const LSTATUS status =
        RegSetValueExA(opened, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(bytes.size()));
    // Closed before the status check, which may throw.
    RegCloseKey(opened);
    CheckStatus(status, "RegSetValueExA " + name);
}

void RemoveKey(const std::string& key)
{
    const LSTATUS status = RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND) CheckStatus(status, "RegDeleteTreeA " + key);
}

ScratchFolder::ScratchFolder(const std::string& name)
{
    char temp[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, temp);
    Check(length > 0 && length < MAX_PATH, "GetTempPathA");
    // GetTempPathA ends its result with a backslash. The process id keeps simultaneous runs apart,
    // but two folders of one name within a process share a path.
    path_ =
        std::string(temp, length) + "corvane " + name + " " + std::to_string(GetCurrentProcessId());
    // Clears leftovers of an earlier process with the same id; if any survive, MakeFolder throws
    // because the folder exists.
    RemoveTree(path_);
    MakeFolder(path_);
}

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

void MakeFolder(const std::string& path)
{
    Check(CreateDirectoryA(path.c_str(), nullptr), "CreateDirectoryA " + path);
}

void MakeFile(const std::string& path, DWORD attributes)
{
    // CREATE_NEW makes an existing file an error instead of overwriting it.
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    Check(file != INVALID_HANDLE_VALUE, "CreateFileA " + path);
    CloseHandle(file);
}

void CopyRecorder(const std::string& path)
{
    const std::string recorder = OwnFolder() + "\\corvane_start_recorder.exe";
    Check(CopyFileA(recorder.c_str(), path.c_str(), TRUE), "CopyFileA " + recorder + " to " + path);
}

std::optional<StartRecord> StartOf(const std::string& path)
{
    std::ifstream file(path + ".ran");
    if (!file) return std::nullopt;
    StartRecord record;
    std::string showGiven;
    std::string show;
    std::getline(file, record.commandLine);
    std::getline(file, record.folder);
    std::getline(file, showGiven);
    std::getline(file, show);
    record.showGiven = showGiven == "1";
    // A missing or empty fourth line gives -1; text that isn't a number makes std::stoi throw.
    record.show = show.empty() ? -1 : std::stoi(show);
    return record;
}

std::optional<StartRecord> WaitForStart(const std::string& path)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        // Looking before checking the deadline gives a record one last chance after the final
        // sleep.
        if (auto record = StartOf(path)) return record;
        if (std::chrono::steady_clock::now() > giveUp) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string TestName()
{
    // Null outside a running test, so call this only from within one.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized names contain slashes: "All/Suite.Case/0" becomes "All.Suite.Case.0", a single
    // folder or key level.
    for (char& c : name)
        if (c == '/' || c == '\\') c = '.';
    return name;
}

} // namespace corvane::test
