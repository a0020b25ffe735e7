// corvane-path-entry: the installer's and the uninstaller's helper that puts a folder into
// the PATH of the user or of the system and takes it out again (path_list.h), in the
// registry value that Windows builds PATH from, and tells the running programs.
//
//   corvane-path-entry add|remove user|system FOLDER
//
// Exit status: 0 PATH changed; 1 nothing to do (the folder was there already, or was not
// there); 2 the folder would make PATH too long, and it stays as it was; 3 the registry could
// not be read or written; 64 a wrong usage. NSIS's string limit (1,024 characters) is why
// this is a program: a PATH longer than that would be cut if the installer's script edited it.
#include "path_list.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using corvane::installer::PathChange;
using corvane::installer::PathResult;

constexpr int kChanged = 0;
constexpr int kNothingToDo = 1;
constexpr int kTooLong = 2;
constexpr int kRegistryFailed = 3;
constexpr int kUsage = 64;

constexpr wchar_t kValue[] = L"Path";

struct Key {
    HKEY handle = nullptr;
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key()
    {
        if (handle) {
            RegCloseKey(handle);
        }
    }
};

struct Value {
    bool exists = false;
    DWORD type = REG_EXPAND_SZ;
    std::wstring text;
};

bool read(HKEY key, Value& value)
{
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LSTATUS status = RegQueryValueExW(key, kValue, nullptr, &type,
                                                reinterpret_cast<BYTE*>(buffer.data()), &bytes);
        if (status == ERROR_FILE_NOT_FOUND) {
            return true;
        }
        if (status == ERROR_MORE_DATA) {
            buffer.resize(bytes / sizeof(wchar_t) + 1);
            continue;
        }
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
            return false;
        }
        value.exists = true;
        value.type = type;
        value.text.assign(buffer.data(), bytes / sizeof(wchar_t));
        while (!value.text.empty() && value.text.back() == L'\0') {
            value.text.pop_back();
        }
        return true;
    }
}

bool write(HKEY key, const Value& value, const std::wstring& text)
{
    // An empty PATH of the user's own is the same as none: the value goes if the helper made it.
    if (text.empty() && value.exists) {
        return RegDeleteValueW(key, kValue) == ERROR_SUCCESS;
    }
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, kValue, 0, value.type, reinterpret_cast<const BYTE*>(text.c_str()),
                          bytes)
           == ERROR_SUCCESS;
}

int run(std::wstring_view action, std::wstring_view scope, std::wstring_view folder)
{
    const bool add = action == L"add";
    if ((!add && action != L"remove") || (scope != L"user" && scope != L"system")
        || folder.empty()) {
        return kUsage;
    }
    Key key;
    const REGSAM access = KEY_QUERY_VALUE | KEY_SET_VALUE;
    const LSTATUS opened =
        scope == L"user"
            ? RegCreateKeyExW(HKEY_CURRENT_USER, L"Environment", 0, nullptr, 0, access, nullptr,
                              &key.handle, nullptr)
            : RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                            L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", 0,
                            access, &key.handle);
    Value value;
    if (opened != ERROR_SUCCESS || !read(key.handle, value)) {
        return kRegistryFailed;
    }
    const PathResult result = add ? corvane::installer::withEntry(value.text, folder)
                                  : corvane::installer::withoutEntry(value.text, folder);
    if (result.change == PathChange::Unchanged) {
        return kNothingToDo;
    }
    if (result.change == PathChange::TooLong) {
        return kTooLong;
    }
    if (!write(key.handle, value, result.value)) {
        return kRegistryFailed;
    }
    // Explorer and the other programs that start consoles take the new PATH from here on.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 5000, nullptr);
    return kChanged;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args) {
        return kUsage;
    }
    const int status = count == 4 ? run(args[1], args[2], args[3]) : kUsage;
    LocalFree(args);
    return status;
}
