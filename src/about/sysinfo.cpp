#include "sysinfo.h"

#include "failure.h"

#include <array>
#include <cstddef>

namespace corvane {

namespace {

constexpr std::size_t kValueBufferSize = 1024;
constexpr char kToolKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kToolValue[] = "PATH";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kFolderValue[] = "MSINFO";
constexpr char kToolFile[] = "\\MSINFO32.EXE";

// Closes an opened key on every way out of GetKeyValue, a failure included.
class OpenedKey {
public:
    OpenedKey(platform::Registry& registry, platform::KeyHandle key)
        : registry_(registry), key_(key)
    {
    }
    ~OpenedKey() { registry_.CloseKey(key_); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

private:
    platform::Registry& registry_;
    platform::KeyHandle key_;
};

// "&h" and the bytes from the last to the first, two upper-case hex digits each:
// 05 01 00 gives "&h000105". The text is kept in this form, not turned into decimal.
std::string HexNumberText(const unsigned char* bytes, std::size_t count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (std::size_t i = count; i > 0; --i) {
        text += kDigits[bytes[i - 1] >> 4];
        text += kDigits[bytes[i - 1] & 0x0F];
    }
    return text;
}

} // namespace

bool GetKeyValue(platform::Registry& registry, platform::KeyHandle KeyRoot,
                 const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal)
{
    platform::KeyHandle key = 0;
    if (registry.OpenKey(KeyRoot, KeyName, platform::kKeyRead, key) != 0) {
        KeyVal.clear();
        return false;
    }
    const OpenedKey closer(registry, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t size = kValueBufferSize;
    std::uint32_t type = 0;
    if (registry.QueryValue(key, SubKeyRef, type, buffer.data(), size) != 0) {
        KeyVal.clear();
        return false;
    }
    if (size == 0) throw Failure("registry value " + SubKeyRef + " has no data");
    if (size > buffer.size())
        throw Failure("registry value " + SubKeyRef + " reports more data than the buffer holds");

    // A text stored with its terminating zero loses it; one stored without is taken whole.
    const std::size_t kept = buffer[size - 1] == 0 ? size - 1 : size;
    switch (type) {
    case platform::kRegSz: KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), kept); break;
    case platform::kRegDword: KeyVal = HexNumberText(buffer.data(), kept); break;
    default: break; // found, but not a type we read: KeyVal stays as it was
    }
    return true;
}

bool StartSysInfo(platform::Registry& registry, platform::FileSearch& files,
                  platform::ProgramStarter& starter)
{
    try {
        std::string SysInfoPath;
        if (!GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, kToolValue,
                         SysInfoPath)) {
            if (!GetKeyValue(registry, platform::kHkeyLocalMachine, kFolderKey, kFolderValue,
                             SysInfoPath))
                return false;
            // The folder is used as stored: one ending in "\" gives two backslashes.
            if (files.FindOrdinaryFile(SysInfoPath + kToolFile).empty()) return false;
            SysInfoPath += kToolFile;
        }
        if (SysInfoPath.empty()) throw Failure("no program path to start");
        starter.StartProgram(SysInfoPath);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace corvane
