/*
 * Backs the four platform interfaces with Qt calls and an in-memory imitation of a single registry
 * value. A registry read runs OpenKey, QueryValue, CloseKey: the handle given by the first must
 * still be in open_ for the second to answer. Paths and links come in as Windows-1252 bytes and
 * become QString for Qt; a path or file name found goes back the other way.
 */
#include "linux_platform.h"

#include "charset.h"
#include "enginetext.h"
#include "failure.h"
#include "native_platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace corvane::platform {

namespace {

constexpr std::string_view kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kToolValue = "PATH";
constexpr std::array kTools{"hardinfo", "kinfocenter"};

// The first tool on PATH whose path Windows-1252 can hold, or the empty text.
std::string ToolPath()
{
    for (const char* tool : kTools) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (path.isEmpty()) continue;
        std::string bytes = EngineText(path);
        // Converting back shows whether the bytes lost a character. A changed path would name
        // another file, so the next tool is tried instead.
        if (QtText(bytes) == path) return bytes;
    }
    return {};
}

void RequireFileName(const std::string& path)
{
    // A std::string can carry a zero byte, but system calls end a path there: "a\0b" would reach
    // them as "a".
    if (path.find('\0') != std::string::npos)
        throw Failure("a path with a zero byte names no file");
}

} // namespace

long LinuxRegistry::OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t access,
                            KeyHandle& key)
{
    if (root != kHkeyLocalMachine || !EqualsIgnoringAsciiCase(subKey, kToolKey))
        return kErrorFileNotFound;
    // One bit outside kKeyRead is enough to refuse: 0x2001B leaves 0x2 and gives 5.
    if ((access & ~kKeyRead) != 0) return kErrorAccessDenied;
    // Handles count up from 1, so 0 stays "no key" and a closed handle is not handed out again.
    key = next_++;
    open_.insert(key);
    return 0;
}

long LinuxRegistry::QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                               unsigned char* data, std::uint32_t& size)
{
    if (!open_.contains(key)) return kErrorInvalidHandle;
    if (!EqualsIgnoringAsciiCase(valueName, kToolValue)) return kErrorFileNotFound;
    const std::string path = ToolPath();
    if (path.empty()) return kErrorFileNotFound;
    const std::size_t needed = path.size() + 1; // with the final zero, as text values are kept
    // "/usr/bin/hardinfo" needs 18 bytes: a size of 17 returns 234 with size set to 18, data and
    // type untouched.
    if (needed > size) {
        size = static_cast<std::uint32_t>(std::min<std::size_t>(needed, UINT32_MAX));
        return kErrorMoreData;
    }
    std::memcpy(data, path.c_str(), needed);
    size = static_cast<std::uint32_t>(needed);
    type = kRegSz;
    return 0;
}

void LinuxRegistry::CloseKey(KeyHandle key) { open_.erase(key); }

std::string LinuxFileSearch::FindOrdinaryFile(const std::string& path)
{
    RequireFileName(path);
    if (path.empty()) return {};
    const QFileInfo info(QtText(path));
    // isFile follows symbolic links, so a link to a file counts.
    if (!info.isFile() || info.isHidden()) return {};
    return EngineText(info.fileName());
}

void LinuxProgramStarter::StartProgram(const std::string& path)
{
    RequireFileName(path);
    if (path.empty()) throw Failure("no program to start");
    if (!QProcess::startDetached(QtText(path), {})) throw Failure("cannot start " + path);
}

void DesktopMailLinkOpener::OpenMailLink(const std::string& link, std::uintptr_t /*owner*/)
{
    const QUrl url = MailLinkUrl(link);
    if (url.isValid()) QDesktopServices::openUrl(url);
}

QUrl MailLinkUrl(const std::string& link)
{
    const QString text = QtText(link);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Rejects both a missing colon (-1) and an empty scheme (0).
    if (colon <= 0) return {};
    QUrl url;
    url.setScheme(text.left(colon));
    // DecodedMode takes "%" literally, so "%20" in the link is encoded as "%2520".
    url.setPath(text.mid(colon + 1), QUrl::DecodedMode);
    return url;
}

NativeServices MakeNativeServices()
{
    return {std::make_unique<LinuxRegistry>(), std::make_unique<LinuxFileSearch>(),
            std::make_unique<LinuxProgramStarter>(), std::make_unique<DesktopMailLinkOpener>()};
}

} // namespace corvane::platform
