// The desktop's colour scheme on Windows: High Contrast first, as Windows itself puts it
// over the app colour mode, then the app mode of the user's Personalize settings
// (AppsUseLightTheme 0 is dark). Windows announces a change of either with
// WM_SETTINGCHANGE, and of the system colours with WM_SYSCOLORCHANGE, to every top-level
// window; Qt's own handling of the message runs first, so the palette is read after it.
#include "desktopscheme.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

namespace corvane::looks {
namespace {

const wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

const wchar_t kHighContrastKey[] = L"Control Panel\\Accessibility\\HighContrast";

// The flags as Windows keeps them in the user's settings, a decimal text ("127" is on).
bool HighContrastStoredOn()
{
    wchar_t flags[16] = {};
    DWORD size = sizeof(flags);
    if (RegGetValueW(HKEY_CURRENT_USER, kHighContrastKey, L"Flags", RRF_RT_REG_SZ, nullptr, flags,
                     &size)
        != ERROR_SUCCESS)
        return false;
    return (wcstoul(flags, nullptr, 10) & HCF_HIGHCONTRASTON) != 0;
}

// Windows answers SPI_GETHIGHCONTRAST from its session; Wine answers it always off, so
// there the setting is read where Windows stores it.
bool HighContrastOn()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) != FALSE
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0)
        return true;
    return HighContrastStoredOn();
}

bool AppsUseDarkMode()
{
    DWORD light = 1;
    DWORD size = sizeof(light);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme",
                                        RRF_RT_REG_DWORD, nullptr, &light, &size);
    return status == ERROR_SUCCESS && light == 0;
}

QColor SystemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool IsSchemeChange(const MSG& message)
{
    if (message.message == WM_SYSCOLORCHANGE || message.message == WM_THEMECHANGED) return true;
    if (message.message != WM_SETTINGCHANGE) return false;
    if (message.wParam == SPI_SETHIGHCONTRAST) return true;
    const auto* area = reinterpret_cast<const wchar_t*>(message.lParam);
    return area != nullptr && wcscmp(area, L"ImmersiveColorSet") == 0;
}

class WindowsScheme : public DesktopScheme, public QAbstractNativeEventFilter {
public:
    WindowsScheme() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~WindowsScheme() override
    {
        if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }

    DesktopColours Current() override
    {
        if (HighContrastOn()) return {ColourScheme::HighContrast, SystemColour(COLOR_HOTLIGHT)};
        if (AppsUseDarkMode()) return {ColourScheme::Dark, {}};
        return {};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override
    {
        if (type == "windows_generic_MSG" && IsSchemeChange(*static_cast<const MSG*>(message)))
            QMetaObject::invokeMethod(this, &DesktopScheme::Changed, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

std::unique_ptr<DesktopScheme> MakeDesktopScheme() { return std::make_unique<WindowsScheme>(); }

} // namespace corvane::looks
