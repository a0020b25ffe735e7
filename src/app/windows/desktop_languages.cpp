#include "languages.h"

#include <windows.h>

#include <cwchar>
#include <vector>

QStringList DesktopLanguages()
{
    // A list that Windows cannot give leaves the windows in English, as no language would.
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size)) return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    QStringList wanted;
    for (const wchar_t* name = names.data(); *name != L'\0'; name += std::wcslen(name) + 1)
        wanted.append(QString::fromWCharArray(name));
    return wanted;
}
