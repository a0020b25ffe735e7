// The system-information launcher with the real Windows services, reading the two real
// registry locations. The tests share those keys, so they never run at the same time.
#include "case_name.h"
#include "native_platform.h"
#include "sysinfo.h"
#include "windows_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corvane::test {
namespace {

using namespace std::string_literals;

constexpr char kToolKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

// What stands in the two locations, with <dir> for the test's own folder. The folder
// holds the recorders "tool.exe", "Sys.exe", "Sys Info\tool one.exe" and
// "tools\MSINFO32.EXE", an empty folder "empty" and a folder "decoy" that holds only a
// folder named MSINFO32.EXE.
struct LocationCase {
    std::string name;
    std::optional<std::pair<DWORD, std::string>> first;  // type and bytes of "PATH"
    std::optional<std::pair<DWORD, std::string>> second; // type and bytes of "MSINFO"
    std::string started;                                 // the recorder that runs, or ""
    std::string commandLine = {}; // what it runs with, if not its quoted path
};

std::pair<DWORD, std::string> Text(const std::string& text) { return {REG_SZ, text + '\0'}; }

class WindowsStartSysInfoTest : public ::testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override
    {
        RemoveLocations();
        MakeFolder(folder_ / "Sys Info");
        MakeFolder(folder_ / "tools");
        for (const char* program :
             {"tool.exe", "Sys Info\\tool one.exe", "Sys.exe", "tools\\MSINFO32.EXE"}) {
            CopyRecorder(folder_ / program);
            programs_.push_back(program);
        }
        MakeFolder(folder_ / "empty");
        MakeFolder(folder_ / "decoy");
        MakeFolder(folder_ / "decoy\\MSINFO32.EXE");
    }
    void TearDown() override { RemoveLocations(); }

    static void RemoveLocations()
    {
        RemoveKey(kToolKey);
        RemoveKey(kFolderKey);
    }

    // "<dir>" in text becomes the test's folder.
    std::string InFolder(std::string text) const
    {
        for (auto at = text.find("<dir>"); at != std::string::npos; at = text.find("<dir>"))
            text.replace(at, 5, folder_.path());
        return text;
    }

    ScratchFolder folder_{TestName()};
    std::vector<std::string> programs_;
};

TEST_P(WindowsStartSysInfoTest, StartsTheFirstUsablePath)
{
    const LocationCase& c = GetParam();
    if (c.first) StoreValue(kToolKey, "PATH", c.first->first, InFolder(c.first->second));
    if (c.second) StoreValue(kFolderKey, "MSINFO", c.second->first, InFolder(c.second->second));

    const platform::NativeServices native = platform::MakeNativeServices();
    EXPECT_EQ(StartSysInfo(*native.registry, *native.files, *native.starter), !c.started.empty());

    if (!c.started.empty()) {
        const auto record = WaitForStart(folder_ / c.started);
        ASSERT_TRUE(record) << c.started << " did not run";
        EXPECT_EQ(record->commandLine, c.commandLine.empty() ? "\"" + (folder_ / c.started) + "\""
                                                             : InFolder(c.commandLine));
    }
    // A started program has written its record by the time the expected one has.
    for (const std::string& program : programs_) {
        if (program != c.started) {
            EXPECT_FALSE(StartOf(folder_ / program)) << program << " ran";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locations, WindowsStartSysInfoTest,
    ::testing::Values(
        LocationCase{"FirstOnly", Text("<dir>\\tool.exe"), {}, "tool.exe"},
        LocationCase{
            "FirstWithoutFinalZero", std::pair{REG_SZ, "<dir>\\tool.exe"s}, {}, "tool.exe"},
        LocationCase{
            "FirstWithBlanks", Text("<dir>\\Sys Info\\tool one.exe"), {}, "Sys Info\\tool one.exe"},
        LocationCase{"BothPresentFirstWins", Text("<dir>\\tool.exe"), Text("<dir>\\tools"),
                     "tool.exe"},
        LocationCase{"FirstCannotStartSecondNotTried", Text("<dir>\\missing.exe"),
                     Text("<dir>\\tools"), ""},
        LocationCase{"FirstExpandableCountsAsFoundButEmpty",
                     std::pair{REG_EXPAND_SZ, "<dir>\\tool.exe\0"s}, Text("<dir>\\tools"), ""},
        LocationCase{"FirstEmptyValueStopsAtOnce", std::pair{REG_SZ, ""s}, Text("<dir>\\tools"),
                     ""},
        LocationCase{"FirstTooLongSecondUsed", Text(std::string(1024, 'x')), Text("<dir>\\tools"),
                     "tools\\MSINFO32.EXE"},
        LocationCase{"SecondFolder", {}, Text("<dir>\\tools"), "tools\\MSINFO32.EXE"},
        LocationCase{"SecondFolderWithoutFinalZero",
                     {},
                     std::pair{REG_SZ, "<dir>\\tools"s},
                     "tools\\MSINFO32.EXE"},
        LocationCase{"SecondFolderWithTrailingBackslash",
                     {},
                     Text("<dir>\\tools\\"),
                     "tools\\MSINFO32.EXE",
                     "\"<dir>\\tools\\\\MSINFO32.EXE\""},
        LocationCase{"SecondFolderWithoutTheTool", {}, Text("<dir>\\empty"), ""},
        LocationCase{"SecondFolderHoldingAFolderNamedLikeTheTool", {}, Text("<dir>\\decoy"), ""},
        LocationCase{"SecondFolderMissing", {}, Text("<dir>\\missing"), ""},
        LocationCase{"SecondFolderThatCannotBeSearched", {}, Text("<dir>\\a|b"), ""},
        LocationCase{"SecondNumber", {}, std::pair{REG_DWORD, "\x05\x01\x00\x00"s}, ""},
        LocationCase{"NeitherPresent", {}, {}, ""}),
    RowName());

} // namespace
} // namespace corvane::test
