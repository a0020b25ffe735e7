#include "path_list.h"

#include <algorithm>
#include <cwctype>
#include <optional>

namespace corvane::installer {
namespace {

std::wstring_view bare(std::wstring_view entry)
{
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"') {
        entry = entry.substr(1, entry.size() - 2);
    }
    // "C:\" is a root, and its backslash belongs to it.
    while (entry.size() > 3 && (entry.back() == L'\\' || entry.back() == L'/')) {
        entry.remove_suffix(1);
    }
    return entry;
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// Where the entry that starts at begin ends: at the next ";", or after the closing quote
// of an entry that opens with one, as a quoted folder may hold a ";". A quote that nothing
// closes quotes nothing.
std::size_t entryEnd(std::wstring_view path, std::size_t begin)
{
    std::size_t from = begin;
    if (begin < path.size() && path[begin] == L'"') {
        const std::size_t close = path.find(L'"', begin + 1);
        if (close != std::wstring_view::npos) {
            from = close;
        }
    }
    return std::min(path.find(L';', from), path.size());
}

// The last entry of path that names folder.
std::optional<Span> lastEntry(std::wstring_view path, std::wstring_view folder)
{
    std::optional<Span> found;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        const std::size_t end = entryEnd(path, begin);
        if (end > begin && sameFolder(path.substr(begin, end - begin), folder)) {
            found = Span{begin, end};
        }
        begin = end + 1;
    }
    return found;
}

} // namespace

bool sameFolder(std::wstring_view entry, std::wstring_view folder)
{
    const std::wstring_view a = bare(entry);
    const std::wstring_view b = bare(folder);
    return !a.empty()
           && std::equal(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
                  return std::towupper(static_cast<std::wint_t>(x))
                         == std::towupper(static_cast<std::wint_t>(y));
              });
}

PathResult withEntry(std::wstring_view path, std::wstring_view folder)
{
    if (lastEntry(path, folder)) {
        return {PathChange::Unchanged, std::wstring(path)};
    }
    std::wstring value(path);
    if (!value.empty() && value.back() != L';') {
        value += L';';
    }
    if (folder.find(L';') != std::wstring_view::npos) {
        value.append(L"\"").append(folder).append(L"\"");
    } else {
        value.append(folder);
    }
    if (value.size() > kMaxPathLength) {
        return {PathChange::TooLong, std::wstring(path)};
    }
    return {PathChange::Changed, value};
}

PathResult withoutEntry(std::wstring_view path, std::wstring_view folder)
{
    const std::optional<Span> entry = lastEntry(path, folder);
    if (!entry) {
        return {PathChange::Unchanged, std::wstring(path)};
    }
    // The separator before the entry goes with it; the first entry takes the one after it.
    std::size_t begin = entry->begin;
    std::size_t end = entry->end;
    if (begin > 0) {
        --begin;
    } else if (end < path.size()) {
        ++end;
    }
    std::wstring value(path.substr(0, begin));
    value.append(path.substr(end));
    return {PathChange::Changed, value};
}

} // namespace corvane::installer
