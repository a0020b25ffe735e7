// corvane-cli as a process on Windows: CreateProcessW with the arguments quoted as the C
// library splits them, files or pipes as the standard handles.
#include "cli_process.h"

#include "cli_files.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace corvane::test {
namespace {

// The first call only measures, the second fills. The length is passed explicitly, so no
// terminating null is counted, and an empty string gives size 0 and an empty result. With flags 0,
// invalid UTF-8 becomes U+FFFD instead of failing the call.
std::wstring Wide(const std::string& utf8)
{
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument as the C library's start-up code splits the command line again.
std::wstring Quoted(const std::wstring& arg)
{
    // The quotes go on unconditionally, so an empty argument survives as "" and blanks do not
    // split one.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote. With one backslash before a quote, 2 * 1 +
        // 1 = 3 are written, which read back as one backslash and a literal quote; before any
        // other character the run is copied as it is.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

// The program as Windows names it: under Wine a build folder path of the host system
// becomes the name of the same file on Wine's drive for it.
std::wstring CliProgram()
{
    const std::string path = CORVANE_CLI_PATH;
    using ToDos = LPWSTR(CDECL*)(LPCSTR);
    if (path.starts_with("/")) {
        // Only Wine's kernel32 exports this function. Elsewhere the lookup gives null and the path
        // is used as it stands.
        const auto toDos = reinterpret_cast<ToDos>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
        if (toDos) {
            if (LPWSTR dos = toDos(path.c_str())) {
                std::wstring name(dos);
                HeapFree(GetProcessHeap(), 0, dos);
                return name;
            }
        }
    }
    return Wide(path);
}

std::wstring CommandLine(const std::wstring& program, const std::vector<std::string>& args)
{
    std::wstring line = Quoted(program);
    for (const std::string& arg : args) line += L" " + Quoted(Wide(arg));
    return line;
}

// Start lets the child inherit, but only handles marked like this are passed on. The same handle
// comes back, still owned by the caller.
HANDLE Inheritable(HANDLE handle)
{
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

// Throws instead of returning INVALID_HANDLE_VALUE, so callers need no check; they close the
// handle once the child has its own copy.
HANDLE OpenForChild(const std::string& path, DWORD access, DWORD creation)
{
    // A folder opens too (for reading it to fail in the child).
    const HANDLE file = CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, creation, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
    return Inheritable(file);
}

// Starts the program with the three handles; on one processor if asked.
PROCESS_INFORMATION Start(const std::wstring& program, std::wstring commandLine, HANDLE in,
                          HANDLE out, HANDLE err, bool oneProcessor)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // An empty program passes a null name, and Windows then takes the first word of the command
    // line and searches for it. The command line is a by-value copy because CreateProcessW may
    // write into its buffer. On failure the zeroed structure goes back, and its null hProcess
    // makes Wait return 127.
    if (!CreateProcessW(program.empty() ? nullptr : program.c_str(), commandLine.data(), nullptr,
                        nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr, &startup, &process))
        return process;
    // The child is still suspended here, so it cannot count its processors or start threads before
    // the mask applies. Mask 1 is the first processor alone.
    if (oneProcessor) SetProcessAffinityMask(process.hProcess, 1);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return process;
}

// Closes the handle as well, so it may be called once per process.
int Wait(HANDLE process)
{
    if (!process) return 127; // as a shell reports a program it cannot start
    WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    // Statuses above the int range turn negative: an access violation, 0xC0000005, comes out as
    // -1073741819.
    return static_cast<int>(status);
}

} // namespace

// All three streams are files, so the child can write any amount without someone reading
// meanwhile, as a pipe would require. Temporary files made here are deleted here; a file named by
// the caller in outputPath is left for the caller to read and remove.
CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options)
{
    const std::string inPath = options.inputPath.empty() ? TempPath("in") : options.inputPath;
    if (options.inputPath.empty()) WriteFile(inPath, options.input);
    // Windows has no device that refuses writes: a file opened for reading stands in.
    const bool refuseWrites = options.outputPath == "/dev/full";
    const std::string outPath =
        options.outputPath.empty() || refuseWrites ? TempPath("out") : options.outputPath;
    const std::string errPath = TempPath("err");

    const HANDLE in = OpenForChild(inPath, GENERIC_READ, OPEN_EXISTING);
    // CREATE_ALWAYS makes the file even with read access only. The child's writes then fail on the
    // handle, and run.out is read from the empty file.
    const HANDLE out =
        OpenForChild(outPath, refuseWrites ? GENERIC_READ : GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = OpenForChild(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    const std::wstring program = CliProgram();
    const PROCESS_INFORMATION process =
        Start(program, CommandLine(program, args), in, out, err, options.oneProcessor);
    // These handles do not share deletion, so DeleteFileW below would fail while one of them is
    // open.
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);

    CliRun run;
    // Must come before the files are read: the output is complete only when the child has ended.
    run.status = Wait(process.hProcess);
    if (options.outputPath.empty() || refuseWrites) {
        run.out = ReadFile(outPath);
        DeleteFileW(Wide(outPath).c_str());
    }
    run.err = ReadFile(errPath);
    DeleteFileW(Wide(errPath).c_str());
    if (options.inputPath.empty()) DeleteFileW(Wide(inPath).c_str());
    return run;
}

// Runs any program with its streams on NUL and returns its exit status, or 127 if it cannot start.
// The first element is both the name to search for and the program's own first argument.
int RunProgram(const std::vector<std::string>& argv)
{
    std::wstring line;
    // Quoted yields at least two quotes, so the line is empty only before the first element, even
    // if that element is "".
    for (const std::string& arg : argv) line += (line.empty() ? L"" : L" ") + Quoted(Wide(arg));
    const HANDLE none = OpenForChild("NUL", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    const PROCESS_INFORMATION process = Start({}, line, none, none, none, false);
    CloseHandle(none);
    return Wait(process.hProcess);
}

namespace {

// Puts key presses into the console's input, as the keyboard would: a press and a release
// of each key, Enter for "\r" and Ctrl+Z for "\x1a".
void Type(HANDLE keys, const std::string& typed)
{
    std::vector<INPUT_RECORD> records;
    for (const char c : typed) {
        INPUT_RECORD record{};
        record.EventType = KEY_EVENT;
        KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        key.wRepeatCount = 1;
        // Going through unsigned char keeps a byte from 0x80 up from being sign-extended into
        // another character.
        key.uChar.UnicodeChar = static_cast<unsigned char>(c);
        if (c == '\r') {
            key.wVirtualKeyCode = VK_RETURN;
        } else if (c == '\x1a') {
            key.wVirtualKeyCode = 'Z';
            key.dwControlKeyState = LEFT_CTRL_PRESSED;
        } else if (c >= '0' && c <= '9') {
            key.wVirtualKeyCode = static_cast<WORD>(c); // the digit keys' codes are the digits'
        }
        // key refers into record, so each pass changes the record before it is copied: "255\r"
        // gives eight records.
        for (const BOOL down : {TRUE, FALSE}) {
            key.bKeyDown = down;
            records.push_back(record);
        }
    }
    DWORD written = 0;
    if (!records.empty()
        && !WriteConsoleInputW(keys, records.data(), static_cast<DWORD>(records.size()), &written))
        throw std::runtime_error("cannot type at the console");
}

} // namespace

ConsoleRun RunCliOnConsole(const std::vector<std::string>& args, unsigned codePage,
                           const std::string& typed)
{
    // A process has at most one console, and AllocConsole fails while one is attached.
    FreeConsole();
    if (!AllocConsole()) throw std::runtime_error("cannot make a console");
    SetConsoleOutputCP(codePage);
    // Handles opened with this are inheritable from the start, so they need no call to
    // Inheritable.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    const HANDLE keys =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    // The keys wait in the console's input buffer until the child reads them, so they can be typed
    // before it starts.
    Type(keys, typed);
    const std::wstring program = CliProgram();
    ConsoleRun run;
    const HANDLE process =
        Start(program, CommandLine(program, args), keys, screen, screen, false).hProcess;
    // A program that waits for more keys than were typed would wait for ever.
    if (process && WaitForSingleObject(process, 120000) == WAIT_TIMEOUT) {
        // run.status is not set on this path. The second wait makes sure the child has stopped
        // writing before the screen is read.
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
        CloseHandle(process);
    } else {
        run.status = Wait(process);
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::wstring shown;
    // Reads up to and including the cursor's row. Rows are joined at full width without line
    // breaks, so text that wrapped at the screen's edge is still found in one piece.
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                    COORD{0, row}, &read);
        shown += line.substr(0, read);
    }
    CloseHandle(screen);
    CloseHandle(keys);
    FreeConsole();
    const int size = WideCharToMultiByte(CP_UTF8, 0, shown.data(), static_cast<int>(shown.size()),
                                         nullptr, 0, nullptr, nullptr);
    run.shown.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, shown.data(), static_cast<int>(shown.size()), run.shown.data(),
                        size, nullptr, nullptr);
    return run;
}

CliSession::CliSession(const std::vector<std::string>& args, const CliOptions& options)
{
    HANDLE childIn = nullptr;
    HANDLE toChild = nullptr;
    HANDLE fromChild = nullptr;
    HANDLE childOut = nullptr;
    if (!CreatePipe(&childIn, &toChild, nullptr, 0)
        || !CreatePipe(&fromChild, &childOut, nullptr, 0))
        throw std::runtime_error("cannot make pipes");
    const HANDLE err = OpenForChild("NUL", GENERIC_WRITE, OPEN_EXISTING);
    const std::wstring program = CliProgram();
    // Only the child's two ends are marked inheritable. If it also held toChild, its input would
    // not end when Finish closes ours.
    const PROCESS_INFORMATION process =
        Start(program, CommandLine(program, args), Inheritable(childIn), Inheritable(childOut), err,
              options.oneProcessor);
    // While this process kept childOut open, reading fromChild would not report the end of the
    // output after the child exits.
    CloseHandle(childIn);
    CloseHandle(childOut);
    CloseHandle(err);
    process_ = process.hProcess;
    toChild_ = toChild;
    fromChild_ = fromChild;
    if (!process_) {
        // The destructor does not run for a constructor that throws, so the pipe ends are closed
        // here.
        Finish();
        throw std::runtime_error("cannot start corvane-cli");
    }
}

CliSession::~CliSession() { Finish(); }

// Blocks while the pipe is full, and throws if the child no longer reads.
void CliSession::Send(const std::string& text)
{
    DWORD written = 0;
    if (!::WriteFile(static_cast<HANDLE>(toChild_), text.data(), static_cast<DWORD>(text.size()),
                     &written, nullptr)
        || written != text.size())
        throw std::runtime_error("cannot write to corvane-cli");
}

// Returns the next line, or an empty string when the output has ended or stayed empty until the
// time ran out. Text already in received_ is used first, so lines can still be fetched after
// Finish.
std::string CliSession::ReceiveLine()
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        if (std::string line = TakeLine(); !line.empty()) return line;
        if (!fromChild_) return {};
        DWORD available = 0;
        // Peeking does not block; a read on an empty pipe would, and the time limit could not be
        // kept.
        if (!PeekNamedPipe(static_cast<HANDLE>(fromChild_), nullptr, 0, nullptr, &available,
                           nullptr))
            return {}; // the output has ended
        if (available == 0) {
            if (std::chrono::steady_clock::now() > giveUp) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        char buffer[4096];
        DWORD got = 0;
        if (!::ReadFile(static_cast<HANDLE>(fromChild_), buffer, sizeof buffer, &got, nullptr)
            || got == 0)
            return {};
        // A read may bring part of a line or several lines, so the loop asks TakeLine again.
        received_.append(buffer, got);
    }
}

// The order matters: closing the input lets the child see its end, draining the output keeps it
// from blocking on a full pipe, and only then is it waited for. Members are cleared on the way, so
// a second call, such as the destructor's, does nothing and returns -1.
int CliSession::Finish()
{
    if (toChild_) CloseHandle(static_cast<HANDLE>(toChild_));
    toChild_ = nullptr;
    if (fromChild_) {
        char buffer[4096];
        DWORD got = 0;
        while (::ReadFile(static_cast<HANDLE>(fromChild_), buffer, sizeof buffer, &got, nullptr)
               && got > 0)
            received_.append(buffer, got);
        CloseHandle(static_cast<HANDLE>(fromChild_));
        fromChild_ = nullptr;
    }
    if (!process_) return -1;
    const int status = Wait(static_cast<HANDLE>(process_));
    process_ = nullptr;
    return status;
}

} // namespace corvane::test
