#pragma once
// The operating-system services on Windows: advapi32's registry, the file search, the
// process start and the shell's ShellExecuteA. Texts are in the ANSI code page.
#include "platform.h"

#include <string>

namespace corvane::platform {

// RegOpenKeyExA with the access asked for (options 0), RegQueryValueExA, RegCloseKey.
// The roots are the 32-bit values of platform.h (kHkeyLocalMachine), as the registry
// defines them; opened keys are the handles the registry gives back. Results are the
// registry's own: 0, 2 (ERROR_FILE_NOT_FOUND), 5 (ERROR_ACCESS_DENIED), 234 (ERROR_MORE_DATA).
// A name with a zero byte in it names nothing in the registry and is not found (2).
class WindowsRegistry : public Registry {
public:
    long OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t access,
                 KeyHandle& key) override;
    long QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override;
    void CloseKey(KeyHandle key) override;
};

// FindFirstFileA/FindNextFileA: the name of the first match that is neither a folder nor
// a hidden or system file.
//   "C:\Tools\MSINFO32.EXE", an ordinary file          -> "MSINFO32.EXE"
//   "C:\Tools\MSINFO32.EXE", a folder or a hidden file -> ""
//   "C:\Tools\MSINFO32.EXE", no such file or folder    -> ""
// Fails for a path that cannot be searched at all (a zero byte in it, a name the file
// system refuses, a device that is not ready, an access that is denied).
class WindowsFileSearch : public FileSearch {
public:
    std::string FindOrdinaryFile(const std::string& path) override;
};

// CreateProcessA with path as the program file and "\"path\"" as the command line, so the
// path is never split at a blank; a normal activated window (SW_SHOWNORMAL); no handles
// inherited; neither waited for nor watched. Fails when the program cannot be started
// (an empty path, no such file, a file that is not a program, a zero byte in the path).
class WindowsProgramStarter : public ProgramStarter {
public:
    void StartProgram(const std::string& path) override;
};

// ShellExecuteA(owner, no operation, link, no parameters, "c:\", SW_SHOWNORMAL); the result
// is not looked at: the shell reports its own failures.
class ShellMailLinkOpener : public MailLinkOpener {
public:
    void OpenMailLink(const std::string& link, std::uintptr_t owner) override;
};

} // namespace corvane::platform
