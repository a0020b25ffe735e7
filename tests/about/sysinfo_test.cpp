/*
 * Checks how a registry value becomes text and how that text leads to a started program, using
 * fakes that record each call instead of touching a machine. The first table drives GetKeyValue
 * alone: which bytes are cut, what fits the buffer, and what the caller's string holds afterwards.
 * The second drives StartSysInfo through both locations and compares the programs started, the
 * paths searched and the keys opened. A fallback is therefore judged by the calls it made as well
 * as by its result. Both tables also require that no key stays open, whatever the outcome.
 */
#include "case_name.h"
#include "fails_with.h"
#include "fake_platform.h"
#include "sysinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

namespace corvane::test {
namespace {

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// The blanks matter: a starter that cut the path at the first one would look for C:\Program.exe,
// which a row below offers as a decoy.
const std::string kBlankPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// ---- GetKeyValue: one value read into KeyVal ----

struct ValueCase {
    // Becomes part of the test's name through RowName.
    const char* name;
    std::optional<StoredValue> stored; // none: the value is missing from the key
    bool result;
    std::string keyVal; // KeyVal afterwards; it holds "before" on entry
};

// Parentheses are needed here: with braces the compiler would take the two arguments as a list of
// characters.
std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// At most one final zero byte is cut, so "ab\0\0" keeps one. The limit is 1024 stored bytes
// including that zero: 1023 letters from Text fit, 1024 do not. A number goes through the same cut
// before its bytes are written in hex from last to first: 05 01 00 00 loses its last zero and
// gives &h000105, while FF 00 AB 80 keeps all four bytes and gives &h80AB00FF. Other types count
// as success but leave KeyVal alone; a failed read empties it.
const ValueCase kValueCases[] = {
    {"TextWithFinalZero", Text("C:\\Tools\\msinfo32.exe"), true, "C:\\Tools\\msinfo32.exe"},
    {"TextWithoutFinalZero", StoredValue{platform::kRegSz, "C:\\Tools"}, true, "C:\\Tools"},
    {"OnlyOneZeroIsCut", StoredValue{platform::kRegSz, std::string("ab\0\0", 4)}, true,
     std::string("ab\0", 3)},
    {"SingleZeroGivesEmptyText", StoredValue{platform::kRegSz, std::string(1, '\0')}, true, ""},
    {"ExactlyBufferSizeIsRead", StoredValue{platform::kRegSz, Repeat('x', 1024)}, true,
     Repeat('x', 1024)},
    {"BufferSizeWithFinalZero", Text(Repeat('y', 1023)), true, Repeat('y', 1023)},
    {"OneByteOverBufferFails", StoredValue{platform::kRegSz, Repeat('x', 1025)}, false, ""},
    {"LongTextFails", Text(Repeat('z', 1024)), false, ""},
    {"NumberLosesItsLastZeroByte",
     StoredValue{platform::kRegDword, std::string("\x05\x01\x00\x00", 4)}, true, "&h000105"},
    {"NumberWithHighBytes", StoredValue{platform::kRegDword, std::string("\xFF\x00\xAB\x80", 4)},
     true, "&h80AB00FF"},
    {"NumberZeroKeepsThreeBytes", StoredValue{platform::kRegDword, std::string(4, '\0')}, true,
     "&h000000"},
    {"ExpandableTextLeavesKeyVal",
     StoredValue{platform::kRegExpandSz, "%SystemRoot%\\x.exe" + std::string(1, '\0')}, true,
     "before"},
    {"BinaryLeavesKeyVal", StoredValue{3, "\x01\x02"}, true, "before"},
    {"MissingValueFails", std::nullopt, false, ""},
};

class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey)
{
    const ValueCase& c = GetParam();
    FakeRegistry registry;
    // Makes the key exist in each row, so that MissingValueFails fails at reading the value and
    // not already at opening the key.
    registry.Store(kToolKey, "Other", Text("unrelated"));
    if (c.stored) registry.Store(kToolKey, "PATH", *c.stored);

    std::string keyVal = "before";
    EXPECT_EQ(GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, "PATH", keyVal),
              c.result);
    EXPECT_EQ(keyVal, c.keyVal);

    // Comparing whole vectors also checks the number of calls: one open and one read. A value that
    // is too long must not lead to a second read with a larger buffer.
    EXPECT_EQ(registry.accessMasks, std::vector<std::uint32_t>{0x20019u});
    EXPECT_EQ(registry.bufferSizes, std::vector<std::uint32_t>{1024u});
    // The buffer has to be filled with zeros before the read.
    EXPECT_EQ(registry.bufferWasZeroed, std::vector<bool>{true});
    // Holds for the failing rows as well: a read that fails must still close the key it opened.
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueTest, ::testing::ValuesIn(kValueCases), RowName());

TEST(GetKeyValue, MissingKeyFailsWithoutClosing)
{
    FakeRegistry registry;
    std::string keyVal = "before";
    // Nothing is stored, so opening the key fails. KeyVal is emptied all the same, no read
    // follows, and there is no handle to close.
    EXPECT_FALSE(GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.bufferSizes.size(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

TEST(GetKeyValue, EmptyDataFailsAndStillClosesTheKey)
{
    FakeRegistry registry;
    // Data of length zero has no last byte to test for a final zero. This case throws, unlike a
    // missing value, which only returns false.
    registry.Store(kToolKey, "PATH", StoredValue{platform::kRegSz, ""});
    std::string keyVal = "before";
    EXPECT_THAT(
        [&] { GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, "PATH", keyVal); },
        FailsWith("registry value PATH has no data"));
    // The exception must not skip the closing of the key.
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

// ---- StartSysInfo: the two locations in order ----

// A row names its outcome and what differs from an empty machine: no registry values, no
// files, nothing that starts, nothing searched, the second key not opened (the {} let a
// row leave a member out without a missing-initializer warning).
struct LaunchCase {
    const char* name;
    // Decides alone as soon as it can be read, even if the program it names then fails to start.
    std::optional<StoredValue> toolPath{};   // key 1, value "PATH"
    // Holds a folder; "\MSINFO32.EXE" is appended to it as it stands.
    std::optional<StoredValue> toolFolder{}; // key 2, value "MSINFO"
    // Separate from programs, so that a row can have a file that does not start, or a startable
    // path that the search does not find.
    std::set<std::string> files{};
    std::set<std::string> folders{};
    std::set<std::string> unsearchable{};
    std::set<std::string> programs{}; // what the starter can start
    bool result = false;
    // In order of starting; a failed attempt leaves it empty.
    std::vector<std::string> started{};
    // Stays empty when the first location decides, since only the path built from the folder is
    // searched for.
    std::vector<std::string> searched{};
    bool folderKeyOpened = false;
};

// Only a failed read of the first value leads on to the second: 1025 bytes do not fit, so
// TooLongFirst goes to the folder. An expandable text reads as success but leaves the path empty,
// and the row ends in false even though the fake could start "". The number 01 00 00 00 becomes
// the text &h000001, which is no program. Empty data ends the whole attempt, in either location. A
// folder "C:\Tools\" keeps its backslash, so the path searched and started has two in a row.
const LaunchCase kLaunchCases[] = {
    {.name = "BothPresentUsesOnlyTheFirst",
     .toolPath = Text("C:\\Win\\msinfo32.exe"),
     .toolFolder = Text("C:\\Other"),
     .files = {"C:\\Other\\MSINFO32.EXE"},
     .programs = {"C:\\Win\\msinfo32.exe", "C:\\Other\\MSINFO32.EXE"},
     .result = true,
     .started = {"C:\\Win\\msinfo32.exe"}},
    {.name = "PathWithBlanksStartsAsOneFile",
     .toolPath = Text(kBlankPath),
     .programs = {kBlankPath, "C:\\Program.exe"},
     .result = true,
     .started = {kBlankPath}},
    {.name = "PathWithoutFinalZero",
     .toolPath = StoredValue{platform::kRegSz, "C:\\Win\\msinfo32.exe"},
     .programs = {"C:\\Win\\msinfo32.exe"},
     .result = true,
     .started = {"C:\\Win\\msinfo32.exe"}},
    {.name = "PathOfBufferSize",
     .toolPath = StoredValue{platform::kRegSz, Repeat('p', 1024)},
     .programs = {Repeat('p', 1024)},
     .result = true,
     .started = {Repeat('p', 1024)}},
    {.name = "UnstartableFirstDoesNotTryTheSecond",
     .toolPath = Text("C:\\Gone\\msinfo32.exe"),
     .toolFolder = Text("C:\\Tools"),
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = false},
    {.name = "ExpandableFirstLeavesAnEmptyPath",
     .toolPath =
         StoredValue{platform::kRegExpandSz, "C:\\Win\\msinfo32.exe" + std::string(1, '\0')},
     .toolFolder = Text("C:\\Tools"),
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"", "C:\\Tools\\MSINFO32.EXE"},
     .result = false},
    {.name = "NumberFirstIsNotAProgram",
     .toolPath = StoredValue{platform::kRegDword, std::string("\x01\x00\x00\x00", 4)},
     .result = false},
    {.name = "EmptyFirstFailsAtOnce",
     .toolPath = StoredValue{platform::kRegSz, ""},
     .toolFolder = Text("C:\\Tools"),
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = false},
    {.name = "TooLongFirstFallsBackToTheFolder",
     .toolPath = StoredValue{platform::kRegSz, Repeat('p', 1025)},
     .toolFolder = Text("C:\\Tools"),
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = true,
     .started = {"C:\\Tools\\MSINFO32.EXE"},
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderHoldingTheTool",
     .toolFolder = Text("C:\\Tools"),
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = true,
     .started = {"C:\\Tools\\MSINFO32.EXE"},
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderWithoutFinalZero",
     .toolFolder = StoredValue{platform::kRegSz, "C:\\Tools"},
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = true,
     .started = {"C:\\Tools\\MSINFO32.EXE"},
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderEndingInBackslashKeepsBoth",
     .toolFolder = Text("C:\\Tools\\"),
     .files = {"C:\\Tools\\\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\\\MSINFO32.EXE"},
     .result = true,
     .started = {"C:\\Tools\\\\MSINFO32.EXE"},
     .searched = {"C:\\Tools\\\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderWithBlanks",
     .toolFolder = Text("C:\\Program Files\\Tools"),
     .files = {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Program Files\\Tools\\MSINFO32.EXE", "C:\\Program.exe"},
     .result = true,
     .started = {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
     .searched = {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderWithoutTheTool",
     .toolFolder = Text("C:\\Tools"),
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = false,
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderNamedLikeTheTool",
     .toolFolder = Text("C:\\Tools"),
     .folders = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = false,
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FolderThatCannotBeSearched",
     .toolFolder = Text("C:\\Tools"),
     .unsearchable = {"C:\\Tools\\MSINFO32.EXE"},
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .result = false,
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "FoundToolThatCannotStart",
     .toolFolder = Text("C:\\Tools"),
     .files = {"C:\\Tools\\MSINFO32.EXE"},
     .result = false,
     .searched = {"C:\\Tools\\MSINFO32.EXE"},
     .folderKeyOpened = true},
    {.name = "EmptyFolderValueFails",
     .toolFolder = StoredValue{platform::kRegSz, ""},
     .files = {"\\MSINFO32.EXE"},
     .programs = {"\\MSINFO32.EXE"},
     .result = false,
     .folderKeyOpened = true},
    {.name = "NeitherPresent", .result = false, .folderKeyOpened = true},
};

class StartSysInfoTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(StartSysInfoTest, StartsTheFirstUsablePath)
{
    const LaunchCase& c = GetParam();
    FakeRegistry registry;
    // A row without this value leaves the whole key missing, not just the value.
    if (c.toolPath) registry.Store(kToolKey, "PATH", *c.toolPath);
    if (c.toolFolder) registry.Store(kFolderKey, "MSINFO", *c.toolFolder);
    FakeFileSearch files;
    files.files = c.files;
    files.folders = c.folders;
    files.unsearchable = c.unsearchable;
    FakeProgramStarter starter;
    starter.programs = c.programs;

    // Failures inside, such as the exception for empty data or a program that does not start, have
    // to come out as false and not as an exception.
    EXPECT_EQ(StartSysInfo(registry, files, starter), c.result);
    EXPECT_EQ(starter.started, c.started);
    EXPECT_EQ(files.searched, c.searched);

    // openedNames also holds attempts that failed: NeitherPresent expects the folder key in it
    // although nothing is stored.
    const bool folderKeyOpened =
        std::find(registry.openedNames.begin(), registry.openedNames.end(), kFolderKey)
        != registry.openedNames.end();
    EXPECT_EQ(folderKeyOpened, c.folderKeyOpened);
    // The tool key is tried first in each row, even where it does not exist, so the list is never
    // empty here.
    EXPECT_EQ(registry.openedNames.front(), kToolKey);
    // Neither location may be opened with more than read access.
    for (std::uint32_t mask : registry.accessMasks) EXPECT_EQ(mask, platform::kKeyRead);
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

INSTANTIATE_TEST_SUITE_P(Locations, StartSysInfoTest, ::testing::ValuesIn(kLaunchCases), RowName());

// Nothing is remembered between calls: the second one neither reuses the first result nor holds
// back because the tool was already started.
TEST(StartSysInfo, EachCallStartsTheToolAgain)
{
    FakeRegistry registry;
    registry.Store(kToolKey, "PATH", Text(kBlankPath));
    FakeFileSearch files;
    FakeProgramStarter starter;
    starter.programs = {kBlankPath};
    EXPECT_TRUE(StartSysInfo(registry, files, starter));
    EXPECT_TRUE(StartSysInfo(registry, files, starter));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(starter.started, (std::vector<std::string>{kBlankPath, kBlankPath}));
}

} // namespace
} // namespace corvane::test
