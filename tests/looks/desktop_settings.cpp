// Does to the running Windows session what the Settings app does: sets the system colours
// as High Contrast does (SetSysColors, which also tells every window), prints them so
// that a test can put them back, and announces a change of the app colour mode to every
// window, as Windows does once it has stored the new mode.
//   desktop_settings get                     -> "Window=255 255 255" ... one a line
//   desktop_settings set "Window=0 0 0" ...  (names as under HKCU\Control Panel\Colors)
//   desktop_settings announce ImmersiveColorSet
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Named {
    const char* name;
    int index;
};

const Named kColours[] = {
    {"Background", COLOR_BACKGROUND},     {"ButtonDkShadow", COLOR_3DDKSHADOW},
    {"ButtonFace", COLOR_BTNFACE},        {"ButtonHilight", COLOR_BTNHIGHLIGHT},
    {"ButtonLight", COLOR_3DLIGHT},       {"ButtonShadow", COLOR_BTNSHADOW},
    {"ButtonText", COLOR_BTNTEXT},        {"GrayText", COLOR_GRAYTEXT},
    {"Hilight", COLOR_HIGHLIGHT},         {"HilightText", COLOR_HIGHLIGHTTEXT},
    {"HotTrackingColor", COLOR_HOTLIGHT}, {"InfoText", COLOR_INFOTEXT},
    {"InfoWindow", COLOR_INFOBK},         {"Menu", COLOR_MENU},
    {"MenuBar", COLOR_MENUBAR},           {"MenuHilight", COLOR_MENUHILIGHT},
    {"MenuText", COLOR_MENUTEXT},         {"Window", COLOR_WINDOW},
    {"WindowFrame", COLOR_WINDOWFRAME},   {"WindowText", COLOR_WINDOWTEXT},
};

const Named* Find(const char* name, size_t length)
{
    for (const Named& colour : kColours) {
        if (std::strlen(colour.name) == length && std::strncmp(colour.name, name, length) == 0)
            return &colour;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "get") == 0) {
        for (const Named& colour : kColours) {
            const COLORREF value = GetSysColor(colour.index);
            std::printf("%s=%u %u %u\n", colour.name, GetRValue(value), GetGValue(value),
                        GetBValue(value));
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "announce") == 0) {
        wchar_t area[64] = {};
        MultiByteToWideChar(CP_ACP, 0, argv[2], -1, area, 63);
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area),
                            SMTO_ABORTIFHUNG, 5000, &answer);
        return 0;
    }
    if (argc < 3 || std::strcmp(argv[1], "set") != 0) {
        std::fprintf(stderr, "usage: desktop_settings get | set NAME=R G B... | announce AREA\n");
        return 64;
    }
    std::vector<int> indexes;
    std::vector<COLORREF> values;
    for (int i = 2; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        unsigned red = 0, green = 0, blue = 0;
        const Named* colour = equals ? Find(argv[i], size_t(equals - argv[i])) : nullptr;
        if (colour == nullptr || std::sscanf(equals + 1, "%u %u %u", &red, &green, &blue) != 3
            || red > 255 || green > 255 || blue > 255) {
            std::fprintf(stderr, "desktop_settings: not a colour: %s\n", argv[i]);
            return 64;
        }
        indexes.push_back(colour->index);
        values.push_back(RGB(red, green, blue));
    }
    if (!SetSysColors(int(indexes.size()), indexes.data(), values.data())) {
        std::fprintf(stderr, "desktop_settings: SetSysColors failed (%lu)\n", GetLastError());
        return 1;
    }
    return 0;
}
