#pragma once
// The operating-system calls of the About window and the system-information launcher,
// one small interface each. Texts are in the system code page (Windows-1252).
// The real implementations are picked by the build: Windows (advapi32, shell32) or Linux
// (Qt); tests pass fakes.
#include <cstdint>
#include <string>

namespace corvane::platform {

using KeyHandle = std::uintptr_t; // 0 = no key
inline constexpr KeyHandle kHkeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t kKeyRead = 0x20019u;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegDword = 4;

// The registry's error codes that the stand-ins return, as advapi32 has them.
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234;

// The registry calls as advapi32 has them: results are 0 for success, else an error code.
class Registry {
public:
    virtual ~Registry() = default;
    virtual long OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t access,
                         KeyHandle& key) = 0;
    // data holds size bytes on entry; on success size is the number of data bytes.
    // Data longer than size is an error (ERROR_MORE_DATA).
    virtual long QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) = 0;
    virtual void CloseKey(KeyHandle key) = 0;
};

class FileSearch {
public:
    virtual ~FileSearch() = default;
    // The name of the ordinary file (no folder, hidden or system file) at path, or the
    // empty text when there is none. Throws corvane::Failure when path cannot be searched.
    virtual std::string FindOrdinaryFile(const std::string& path) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program file at path, in a normal activated window, without waiting and
    // without splitting path as a command line. Throws corvane::Failure when it cannot.
    virtual void StartProgram(const std::string& path) = 0;
};

class MailLinkOpener {
public:
    virtual ~MailLinkOpener() = default;
    // Hands a mailto: link to the user's mail program without waiting; reports nothing.
    // owner is the native handle of the asking window (0 where there is none).
    virtual void OpenMailLink(const std::string& link, std::uintptr_t owner) = 0;
};

// The four services together, as the About window receives them. The services outlive it.
struct Services {
    Registry& registry;
    FileSearch& files;
    ProgramStarter& starter;
    MailLinkOpener& mail;
};

} // namespace corvane::platform
