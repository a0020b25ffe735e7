// An accessibility client in a process of its own, as a screen reader or a magnifier on
// Windows is one:
//
//   a11y_client.exe TITLE
//
// finds the top-level window titled TITLE and prints what UI Automation (its core API in
// uiautomationcore.dll) and MSAA (oleacc) give of it, each call that fails with its
// HRESULT, so that what the platform does not offer shows as such. It listens to the
// window's UI Automation text, focus and property events where the platform lets it, and to
// the window's process's WinEvents. Then it answers commands, a line each, each answer
// ending with a line "end":
//
//   origin    "origin X Y": the window's client area on the screen
//   caret     "caret X Y" (the system caret's top left in the window's client area) or
//             "caret none": the caret that magnifiers and the MSAA caret object follow
//   events    "KIND|COUNT" a line for each kind of event heard since the last "events"
//   tree      the UI Automation elements below the window, with their properties
//   quit
#include <oleacc.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

// The core API of uiautomationcore.dll, as its documentation declares it; MinGW-w64's
// headers have only the provider's side.
using Node = void*;
using Event = void*;
struct UiaCondition {
    int type; // 0: true
};
enum Scope { ScopeElement = 1, ScopeSubtree = 7 };
struct UiaCacheRequest {
    UiaCondition* viewCondition;
    Scope scope;
    PROPERTYID* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    int elementMode; // 1: full
};
struct UiaEventArgs {
    int type;
    int eventId;
};
using EventCallback = void WINAPI(UiaEventArgs*, SAFEARRAY*, BSTR);
constexpr int UIA_AutomationPropertyChangedEventId = 20004;
constexpr int UIA_AutomationFocusChangedEventId = 20005;
constexpr int UIA_Text_TextSelectionChangedEventId = 20014;
constexpr int UIA_Text_TextChangedEventId = 20015;

struct Core {
    HRESULT(WINAPI* nodeFromHandle)(HWND, Node*) = nullptr;
    HRESULT(WINAPI* getPropertyValue)(Node, PROPERTYID, VARIANT*) = nullptr;
    HRESULT(WINAPI* navigate)
    (Node, NavigateDirection, UiaCondition*, UiaCacheRequest*, SAFEARRAY**, BSTR*) = nullptr;
    HRESULT(WINAPI* nodeFromVariant)(VARIANT*, Node*) = nullptr;
    HRESULT(WINAPI* addEvent)
    (Node, int, EventCallback*, Scope, PROPERTYID*, int, UiaCacheRequest*, Event*) = nullptr;

    bool Load()
    {
        HMODULE dll = LoadLibraryW(L"uiautomationcore.dll");
        const auto get = [dll](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                reinterpret_cast<void*>(GetProcAddress(dll, name)));
            return function != nullptr;
        };
        return dll != nullptr && get(nodeFromHandle, "UiaNodeFromHandle")
               && get(getPropertyValue, "UiaGetPropertyValue") && get(navigate, "UiaNavigate")
               && get(nodeFromVariant, "UiaHUiaNodeFromVariant") && get(addEvent, "UiaAddEvent");
    }
};
Core core;

std::string Narrow(const wchar_t* text, int length)
{
    if (text == nullptr || length == 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

std::string Narrow(BSTR text) { return Narrow(text, static_cast<int>(SysStringLen(text))); }

std::string Hex(HRESULT hr)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

std::string Failed(HRESULT hr) { return "failed " + Hex(hr); }

std::string Show(const VARIANT& value)
{
    switch (value.vt) {
    case VT_EMPTY: return "empty";
    case VT_BSTR: return "\"" + Narrow(value.bstrVal) + "\"";
    case VT_I4: return std::to_string(value.lVal);
    case VT_BOOL: return value.boolVal ? "true" : "false";
    case VT_UNKNOWN: return "not supported"; // the reserved "not supported" value
    default: return "vt " + std::to_string(value.vt);
    }
}

std::string Property(Node node, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    const HRESULT hr = core.getPropertyValue(node, id, &value);
    std::string result = FAILED(hr) ? Failed(hr) : Show(value);
    VariantClear(&value);
    return result;
}

// What a screen reader reads of an element, the box's text and its patterns among it.
void ShowElement(Node node, int depth)
{
    static const std::pair<PROPERTYID, const char*> properties[] = {
        {UIA_NamePropertyId, "name"},
        {UIA_ControlTypePropertyId, "control type"},
        {UIA_ClassNamePropertyId, "class"},
        {UIA_FrameworkIdPropertyId, "framework"},
        {UIA_HasKeyboardFocusPropertyId, "has keyboard focus"},
        {UIA_IsEnabledPropertyId, "enabled"},
        {UIA_BoundingRectanglePropertyId, "bounds"},
        {UIA_IsTextPatternAvailablePropertyId, "text pattern"},
        {UIA_IsValuePatternAvailablePropertyId, "value pattern"},
        {UIA_ValueValuePropertyId, "value"},
        {UIA_ValueIsReadOnlyPropertyId, "read-only"},
    };
    std::cout << "uia " << std::string(2 * depth, ' ');
    for (const auto& [id, label] : properties)
        std::cout << (id == UIA_NamePropertyId ? "" : "; ") << label << ": " << Property(node, id);
    std::cout << "\n";
}

// The element that UiaNavigate went to, from the first cell of its requested data.
Node Navigate(Node from, NavigateDirection direction, HRESULT* hr)
{
    UiaCondition all{0};
    UiaCacheRequest request{&all, ScopeElement, nullptr, 0, nullptr, 0, 1};
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    *hr = core.navigate(from, direction, &all, &request, &data, &structure);
    SysFreeString(structure);
    Node found = nullptr;
    VARIANT* cells = nullptr;
    if (SUCCEEDED(*hr) && data != nullptr
        && SUCCEEDED(SafeArrayAccessData(data, reinterpret_cast<void**>(&cells)))) {
        core.nodeFromVariant(&cells[0], &found);
        SafeArrayUnaccessData(data);
    }
    if (data != nullptr) SafeArrayDestroy(data);
    return found;
}

void ShowTree(Node node, int depth)
{
    ShowElement(node, depth);
    HRESULT hr = S_OK;
    for (Node child = Navigate(node, NavigateDirection_FirstChild, &hr); child != nullptr;
         child = Navigate(child, NavigateDirection_NextSibling, &hr))
        ShowTree(child, depth + 1);
    if (FAILED(hr)) std::cout << "uia UiaNavigate " << Failed(hr) << "\n";
}

std::mutex mutex;
std::map<std::string, int> heard;

void Count(const std::string& kind)
{
    std::lock_guard lock(mutex);
    ++heard[kind];
}

std::string UiaEventName(int id)
{
    switch (id) {
    case UIA_Text_TextSelectionChangedEventId: return "uia text selection changed";
    case UIA_Text_TextChangedEventId: return "uia text changed";
    case UIA_AutomationFocusChangedEventId: return "uia focus changed";
    case UIA_AutomationPropertyChangedEventId: return "uia property changed";
    default: return "uia event " + std::to_string(id);
    }
}

void WINAPI HeardUia(UiaEventArgs* args, SAFEARRAY*, BSTR) { Count(UiaEventName(args->eventId)); }

void CALLBACK HeardWinEvent(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG, DWORD, DWORD)
{
    char kind[48];
    std::snprintf(kind, sizeof kind, "winevent 0x%04lx object %ld", event, object);
    Count(kind);
}

// The window's client and caret objects as MSAA gives them.
void ShowMsaa(HWND window)
{
    for (const auto& [object, label] :
         {std::pair{static_cast<LONG>(OBJID_CLIENT), "client"}, {OBJID_CARET, "caret"}}) {
        IAccessible* accessible = nullptr;
        const HRESULT hr = AccessibleObjectFromWindow(window, object, IID_IAccessible,
                                                      reinterpret_cast<void**>(&accessible));
        std::cout << "msaa " << label << ": ";
        if (FAILED(hr) || accessible == nullptr) {
            std::cout << "AccessibleObjectFromWindow " << Failed(hr) << "\n";
            continue;
        }
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        HRESULT step = accessible->get_accName(self, &name);
        std::cout << "name " << (FAILED(step) ? Failed(step) : "\"" + Narrow(name) + "\"");
        SysFreeString(name);
        LONG children = 0;
        step = accessible->get_accChildCount(&children);
        std::cout << ", children " << (FAILED(step) ? Failed(step) : std::to_string(children));
        long left = 0, top = 0, width = 0, height = 0;
        step = accessible->accLocation(&left, &top, &width, &height, self);
        std::cout << ", location "
                  << (FAILED(step) ? Failed(step)
                                   : std::to_string(left) + " " + std::to_string(top) + " "
                                         + std::to_string(width) + " " + std::to_string(height))
                  << "\n";
        accessible->Release();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: a11y_client TITLE\n";
        return 2;
    }
    std::cout << std::unitbuf;
    std::wstring title(MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title.data(), static_cast<int>(title.size()));
    title.pop_back();
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // The window shows within a minute, however busy the machine.
    HWND window = nullptr;
    for (int tries = 0; window == nullptr && tries < 600; ++tries) {
        window = FindWindowW(nullptr, title.c_str());
        if (window == nullptr) Sleep(100);
    }
    if (window == nullptr) {
        std::cout << "no window titled " << argv[1] << "\nend\n";
        return 1;
    }
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);

    // WinEvents come to a thread with a message loop.
    std::thread([process] {
        const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, HeardWinEvent,
                                                   process, 0, WINEVENT_OUTOFCONTEXT);
        std::cout << (hook != nullptr ? "" : "SetWinEventHook failed\n");
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    }).detach();

    Node root = nullptr;
    if (!core.Load()) {
        std::cout << "uia uiautomationcore.dll or its core API is missing\n";
    } else if (const HRESULT hr = core.nodeFromHandle(window, &root); FAILED(hr)) {
        std::cout << "uia UiaNodeFromHandle " << Failed(hr) << "\n";
    } else {
        ShowElement(root, 0);
        UiaCondition all{0};
        UiaCacheRequest request{&all, ScopeElement, nullptr, 0, nullptr, 0, 1};
        PROPERTYID watched[] = {UIA_ValueValuePropertyId, UIA_NamePropertyId};
        for (const int id :
             {UIA_Text_TextSelectionChangedEventId, UIA_Text_TextChangedEventId,
              UIA_AutomationFocusChangedEventId, UIA_AutomationPropertyChangedEventId}) {
            const bool properties = id == UIA_AutomationPropertyChangedEventId;
            Event event = nullptr;
            const HRESULT added = core.addEvent(
                root, id, HeardUia, ScopeSubtree, properties ? watched : nullptr,
                properties ? static_cast<int>(std::size(watched)) : 0, &request, &event);
            if (FAILED(added))
                std::cout << "uia UiaAddEvent(" << UiaEventName(id) << ") " << Failed(added)
                          << "\n";
        }
    }
    ShowMsaa(window);
    std::cout << "end\n";

    std::string command;
    while (std::getline(std::cin, command)) {
        if (!command.empty() && command.back() == '\r') command.pop_back();
        if (command == "origin") {
            POINT origin{0, 0};
            ClientToScreen(window, &origin);
            std::cout << "origin " << origin.x << " " << origin.y << "\n";
        } else if (command == "caret") {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            if (!GetGUIThreadInfo(thread, &info))
                std::cout << "GetGUIThreadInfo failed " << GetLastError() << "\n";
            else if (info.hwndCaret == nullptr)
                std::cout << "caret none\n";
            else
                std::cout << "caret " << info.rcCaret.left << " " << info.rcCaret.top
                          << (info.hwndCaret == window ? "" : " in another window") << "\n";
        } else if (command == "events") {
            std::lock_guard lock(mutex);
            for (const auto& [kind, count] : heard) std::cout << kind << "|" << count << "\n";
            heard.clear();
        } else if (command == "tree") {
            if (root != nullptr) ShowTree(root, 0);
        } else if (command == "quit") {
            break;
        } else {
            std::cout << "unknown command " << command << "\n";
        }
        std::cout << "end\n";
    }
    return 0;
}
