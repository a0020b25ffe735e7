#pragma once
// The operating-system services on Linux. There is no registry here: a stand-in answers
// the one value that names the system-information tool with a tool found on PATH.
#include "platform.h"

#include <QUrl>

#include <set>
#include <string>

namespace corvane::platform {

// Answers only HKEY_LOCAL_MACHINE "SOFTWARE\Microsoft\Shared Tools\MSINFO" value "PATH"
// (names compared without regard to case), as a text value with its final zero: the path
// of "hardinfo", else of "kinfocenter", looked up on PATH at query time. Everything else is
// not found (2); a value too long for the buffer is 234, as the registry has it; an access
// that asks for more than kKeyRead is refused (5), as for a user who is not an administrator.
// A tool path that Windows-1252 cannot hold counts as not found.
class LinuxRegistry : public Registry {
public:
    long OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t access,
                 KeyHandle& key) override;
    long QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override;
    void CloseKey(KeyHandle key) override;

private:
    std::set<KeyHandle> open_;
    KeyHandle next_ = 1;
};

// QFileInfo: the file name when path is an ordinary file that is not hidden, else empty.
// A path with a zero byte in it cannot name a file and fails.
class LinuxFileSearch : public FileSearch {
public:
    std::string FindOrdinaryFile(const std::string& path) override;
};

// QProcess::startDetached(path, {}): no shell, no splitting, no waiting. Fails when the
// path is empty, holds a zero byte, or the program cannot be started.
class LinuxProgramStarter : public ProgramStarter {
public:
    void StartProgram(const std::string& path) override;
};

// QDesktopServices::openUrl with the link built by MailLinkUrl; the result is not looked at.
class DesktopMailLinkOpener : public MailLinkOpener {
public:
    void OpenMailLink(const std::string& link, std::uintptr_t owner) override;
};

// The link as a URL: the scheme before the first ":", everything after it the path,
// percent-encoded as needed, so no character of the address can add a query or header.
//   "mailto:erin.sample@example.org"   -> mailto:erin.sample@example.org
//   "mailto:a b?cc=x@example.org"       -> mailto:a%20b%3Fcc=x@example.org
// A link without a scheme gives an empty URL.
QUrl MailLinkUrl(const std::string& link);

} // namespace corvane::platform
