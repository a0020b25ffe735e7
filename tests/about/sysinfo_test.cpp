#include "case_name.h"
#include "fails_with.h"
#include "fake_platform.h"
#include "sysinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

namespace corvane {
namespace {

using testing::FakeFileSearch;
using testing::FakeProgramStarter;
using testing::FakeRegistry;
using testing::StoredValue;
using testing::Text;

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kBlankPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// ---- GetKeyValue: one value read into KeyVal ----

struct ValueCase {
    const char* name;
    std::optional<StoredValue> stored; // none: the value is missing from the key
    bool result;
    std::string keyVal; // KeyVal afterwards; it holds "before" on entry
};

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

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
    registry.Store(kToolKey, "Other", Text("unrelated"));
    if (c.stored) registry.Store(kToolKey, "PATH", *c.stored);

    std::string keyVal = "before";
    EXPECT_EQ(GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, "PATH", keyVal),
              c.result);
    EXPECT_EQ(keyVal, c.keyVal);

    EXPECT_EQ(registry.accessMasks, std::vector<std::uint32_t>{0x20019u});
    EXPECT_EQ(registry.bufferSizes, std::vector<std::uint32_t>{1024u});
    EXPECT_EQ(registry.bufferWasZeroed, std::vector<bool>{true});
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueTest, ::testing::ValuesIn(kValueCases), RowName());

TEST(GetKeyValue, MissingKeyFailsWithoutClosing)
{
    FakeRegistry registry;
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.bufferSizes.size(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

TEST(GetKeyValue, EmptyDataFailsAndStillClosesTheKey)
{
    FakeRegistry registry;
    registry.Store(kToolKey, "PATH", StoredValue{platform::kRegSz, ""});
    std::string keyVal = "before";
    EXPECT_THAT(
        [&] { GetKeyValue(registry, platform::kHkeyLocalMachine, kToolKey, "PATH", keyVal); },
        FailsWith("registry value PATH has no data"));
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

// ---- StartSysInfo: the two locations in order ----

struct LaunchCase {
    const char* name;
    std::optional<StoredValue> toolPath;   // key 1, value "PATH"
    std::optional<StoredValue> toolFolder; // key 2, value "MSINFO"
    std::set<std::string> files;
    std::set<std::string> folders;
    std::set<std::string> unsearchable;
    std::set<std::string> programs;
    bool result;
    std::vector<std::string> started;
    std::vector<std::string> searched;
    bool folderKeyOpened;
};

const LaunchCase kLaunchCases[] = {
    {"BothPresentUsesOnlyTheFirst",
     Text("C:\\Win\\msinfo32.exe"),
     Text("C:\\Other"),
     {"C:\\Other\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Win\\msinfo32.exe", "C:\\Other\\MSINFO32.EXE"},
     true,
     {"C:\\Win\\msinfo32.exe"},
     {},
     false},
    {"PathWithBlanksStartsAsOneFile",
     Text(kBlankPath),
     std::nullopt,
     {},
     {},
     {},
     {kBlankPath, "C:\\Program.exe"},
     true,
     {kBlankPath},
     {},
     false},
    {"PathWithoutFinalZero",
     StoredValue{platform::kRegSz, "C:\\Win\\msinfo32.exe"},
     std::nullopt,
     {},
     {},
     {},
     {"C:\\Win\\msinfo32.exe"},
     true,
     {"C:\\Win\\msinfo32.exe"},
     {},
     false},
    {"PathOfBufferSize",
     StoredValue{platform::kRegSz, Repeat('p', 1024)},
     std::nullopt,
     {},
     {},
     {},
     {Repeat('p', 1024)},
     true,
     {Repeat('p', 1024)},
     {},
     false},
    {"UnstartableFirstDoesNotTryTheSecond",
     Text("C:\\Gone\\msinfo32.exe"),
     Text("C:\\Tools"),
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     false,
     {},
     {},
     false},
    {"ExpandableFirstLeavesAnEmptyPath",
     StoredValue{platform::kRegExpandSz, "C:\\Win\\msinfo32.exe" + std::string(1, '\0')},
     Text("C:\\Tools"),
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"", "C:\\Tools\\MSINFO32.EXE"},
     false,
     {},
     {},
     false},
    {"NumberFirstIsNotAProgram",
     StoredValue{platform::kRegDword, std::string("\x01\x00\x00\x00", 4)},
     std::nullopt,
     {},
     {},
     {},
     {},
     false,
     {},
     {},
     false},
    {"EmptyFirstFailsAtOnce",
     StoredValue{platform::kRegSz, ""},
     Text("C:\\Tools"),
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     false,
     {},
     {},
     false},
    {"TooLongFirstFallsBackToTheFolder",
     StoredValue{platform::kRegSz, Repeat('p', 1025)},
     Text("C:\\Tools"),
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true,
     {"C:\\Tools\\MSINFO32.EXE"},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"FolderHoldingTheTool",
     std::nullopt,
     Text("C:\\Tools"),
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true,
     {"C:\\Tools\\MSINFO32.EXE"},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"FolderWithoutFinalZero",
     std::nullopt,
     StoredValue{platform::kRegSz, "C:\\Tools"},
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true,
     {"C:\\Tools\\MSINFO32.EXE"},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"FolderEndingInBackslashKeepsBoth",
     std::nullopt,
     Text("C:\\Tools\\"),
     {"C:\\Tools\\\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Tools\\\\MSINFO32.EXE"},
     true,
     {"C:\\Tools\\\\MSINFO32.EXE"},
     {"C:\\Tools\\\\MSINFO32.EXE"},
     true},
    {"FolderWithBlanks",
     std::nullopt,
     Text("C:\\Program Files\\Tools"),
     {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {"C:\\Program Files\\Tools\\MSINFO32.EXE", "C:\\Program.exe"},
     true,
     {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
     {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
     true},
    {"FolderWithoutTheTool",
     std::nullopt,
     Text("C:\\Tools"),
     {},
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     false,
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"FolderNamedLikeTheTool",
     std::nullopt,
     Text("C:\\Tools"),
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     false,
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"FolderThatCannotBeSearched",
     std::nullopt,
     Text("C:\\Tools"),
     {},
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     {"C:\\Tools\\MSINFO32.EXE"},
     false,
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"FoundToolThatCannotStart",
     std::nullopt,
     Text("C:\\Tools"),
     {"C:\\Tools\\MSINFO32.EXE"},
     {},
     {},
     {},
     false,
     {},
     {"C:\\Tools\\MSINFO32.EXE"},
     true},
    {"EmptyFolderValueFails",
     std::nullopt,
     StoredValue{platform::kRegSz, ""},
     {"\\MSINFO32.EXE"},
     {},
     {},
     {"\\MSINFO32.EXE"},
     false,
     {},
     {},
     true},
    {"NeitherPresent", std::nullopt, std::nullopt, {}, {}, {}, {}, false, {}, {}, true},
};

class StartSysInfoTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(StartSysInfoTest, StartsTheFirstUsablePath)
{
    const LaunchCase& c = GetParam();
    FakeRegistry registry;
    if (c.toolPath) registry.Store(kToolKey, "PATH", *c.toolPath);
    if (c.toolFolder) registry.Store(kFolderKey, "MSINFO", *c.toolFolder);
    FakeFileSearch files;
    files.files = c.files;
    files.folders = c.folders;
    files.unsearchable = c.unsearchable;
    FakeProgramStarter starter;
    starter.programs = c.programs;

    EXPECT_EQ(StartSysInfo(registry, files, starter), c.result);
    EXPECT_EQ(starter.started, c.started);
    EXPECT_EQ(files.searched, c.searched);

    const bool folderKeyOpened =
        std::find(registry.openedNames.begin(), registry.openedNames.end(), kFolderKey)
        != registry.openedNames.end();
    EXPECT_EQ(folderKeyOpened, c.folderKeyOpened);
    EXPECT_EQ(registry.openedNames.front(), kToolKey);
    for (std::uint32_t mask : registry.accessMasks) EXPECT_EQ(mask, platform::kKeyRead);
    EXPECT_EQ(registry.OpenKeyCount(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

INSTANTIATE_TEST_SUITE_P(Locations, StartSysInfoTest, ::testing::ValuesIn(kLaunchCases), RowName());

TEST(StartSysInfo, EachCallStartsTheToolAgain)
{
    FakeRegistry registry;
    registry.Store(kToolKey, "PATH", Text(kBlankPath));
    FakeFileSearch files;
    FakeProgramStarter starter;
    starter.programs = {kBlankPath};
    EXPECT_TRUE(StartSysInfo(registry, files, starter));
    EXPECT_TRUE(StartSysInfo(registry, files, starter));
    EXPECT_EQ(starter.started, (std::vector<std::string>{kBlankPath, kBlankPath}));
}

} // namespace
} // namespace corvane
