#pragma once
// Real registry values, folders and a program that records its start, for the tests of
// the Windows services. Every test works in a folder and a registry key of its own.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::test {

// Creates (or opens) the key below HKEY_LOCAL_MACHINE and stores exactly these bytes as a
// value of the type (a text without its final zero stays without).
void StoreValue(const std::string& key, const std::string& name, DWORD type,
                const std::string& bytes);
// Removes the key and everything below it; a missing key is fine.
void RemoveKey(const std::string& key);

// A new empty folder below the temporary folder, removed with all it holds at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; } // no final backslash
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

void MakeFolder(const std::string& path);
void MakeFile(const std::string& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL);

// What the recorder program wrote when it was started.
struct StartRecord {
    std::string commandLine;
    std::string folder;
    bool showGiven = false;
    int show = -1;
};

// Puts a copy of the recorder program at path.
void CopyRecorder(const std::string& path);
// The record of the copy at path, waiting up to 20 s for it to appear.
std::optional<StartRecord> WaitForStart(const std::string& path);
// The record of the copy at path if it has run by now.
std::optional<StartRecord> StartOf(const std::string& path);

// The name of the running test, fit for keys and folders.
std::string TestName();

} // namespace corvane::test
