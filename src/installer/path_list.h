#pragma once
// A folder put into a PATH value and taken out again, as the Windows installer does for the
// folder of corvane-cli.exe. Entries are compared as Windows compares folders: without
// regard to case, to surrounding quotes or to a trailing backslash; a quoted entry may hold
// a ";". Nothing else in the value changes, whatever its length: no entry is cut, moved or
// doubled.
//
//   withEntry(L"C:\\Tools", L"C:\\Corvane")          -> Changed,   L"C:\\Tools;C:\\Corvane"
//   withEntry(L"C:\\corvane\\;C:\\Tools", L"C:\\Corvane") -> Unchanged (it is there)
//   withoutEntry(L"C:\\Tools;C:\\Corvane", L"C:\\Corvane") -> Changed, L"C:\\Tools"
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::installer {

// The longest environment variable that Windows hands to a program, in characters.
inline constexpr std::size_t kMaxPathLength = 32766;

enum class PathChange {
    Changed,   // value is the new PATH
    Unchanged, // the folder was there already (withEntry) or was not there (withoutEntry)
    TooLong,   // the folder would make PATH longer than kMaxPathLength; nothing changes
};

struct PathResult {
    PathChange change;
    std::wstring value;
};

// PATH with folder as its last entry, quoted if it holds a ";".
PathResult withEntry(std::wstring_view path, std::wstring_view folder);

// PATH without its last entry that names folder, and without the separator that joined it.
PathResult withoutEntry(std::wstring_view path, std::wstring_view folder);

// Whether two PATH entries name the same folder.
bool sameFolder(std::wstring_view entry, std::wstring_view folder);

} // namespace corvane::installer
