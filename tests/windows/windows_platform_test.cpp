// The Windows services against a real registry, file system and process start.
#include "case_name.h"
#include "failure.h"
#include "sysinfo.h"
#include "windows_platform.h"
#include "windows_test_support.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <ostream>
#include <string>

namespace corvane::test {
namespace {

using platform::kHkeyLocalMachine;
using namespace std::string_literals;

// Put into the value before each call. It tells a value left alone from one that was emptied.
constexpr char kUnchanged[] = "as it was";

struct KeyValueCase {
    std::string name;
    DWORD type;
    // The raw data as stored. A std::string can hold zero bytes, but a literal needs the s suffix,
    // or it would end at its first zero.
    std::string bytes;
    bool found;
    std::string expected; // kUnchanged: KeyVal keeps what it held
};

// Each test works in a key named after itself, removed before as well as after, so what an
// interrupted run left behind does no harm. The TEST_F cases share this fixture but have no
// parameter, so they must not call GetParam().
class WindowsGetKeyValueTest : public ::testing::TestWithParam<KeyValueCase> {
protected:
    void SetUp() override { RemoveKey(key_); }
    void TearDown() override { RemoveKey(key_); }

    const std::string key_ = "SOFTWARE\\Corvane Tests\\" + TestName();
    platform::WindowsRegistry registry_;
};

TEST_P(WindowsGetKeyValueTest, ReadsTheStoredValue)
{
    const KeyValueCase& c = GetParam();
    StoreValue(key_, "Value", c.type, c.bytes);
    std::string value = kUnchanged;
    EXPECT_EQ(GetKeyValue(registry_, kHkeyLocalMachine, key_, "Value", value), c.found);
    EXPECT_EQ(value, c.expected);
}

// A final zero is dropped from text, and text without one is kept whole. Numbers are stored lowest
// byte first: 05 01 00 00 is 0x105 and comes back as "&h000105", while 00 00 00 80 takes eight
// digits. Expandable text and binary data count as found but leave the value alone. The limit is
// 1024 bytes, final zero included: 1023 letters and a zero fit, as do 1024 letters without one,
// but 1025 bytes give false and an empty value.
INSTANTIATE_TEST_SUITE_P(
    Values, WindowsGetKeyValueTest,
    ::testing::Values(
        KeyValueCase{"TextWithFinalZero", REG_SZ, "C:\\Tools\\msinfo32.exe\0"s, true,
                     "C:\\Tools\\msinfo32.exe"},
        KeyValueCase{"TextWithoutFinalZero", REG_SZ, "C:\\Tools", true, "C:\\Tools"},
        KeyValueCase{"TextWithBlanks", REG_SZ, "C:\\Program Files\\Sys Info\0"s, true,
                     "C:\\Program Files\\Sys Info"},
        KeyValueCase{"TextInTheCodePage", REG_SZ, "Caf\xE9 \xA3\0"s, true, "Caf\xE9 \xA3"},
        KeyValueCase{"Number", REG_DWORD, "\x05\x01\x00\x00"s, true, "&h000105"},
        KeyValueCase{"NumberWithHighByte", REG_DWORD, "\x00\x00\x00\x80"s, true, "&h80000000"},
        KeyValueCase{"ExpandableText", REG_EXPAND_SZ, "%SystemRoot%\\msinfo32.exe\0"s, true,
                     kUnchanged},
        KeyValueCase{"Binary", REG_BINARY, "\x01\x02"s, true, kUnchanged},
        KeyValueCase{"Exactly1024BytesWithZero", REG_SZ, std::string(1023, 'a') + '\0', true,
                     std::string(1023, 'a')},
        KeyValueCase{"Exactly1024BytesWithoutZero", REG_SZ, std::string(1024, 'b'), true,
                     std::string(1024, 'b')},
        KeyValueCase{"Of1025Bytes", REG_SZ, std::string(1024, 'c') + '\0', false, ""},
        KeyValueCase{"Of1025BytesWithoutZero", REG_SZ, std::string(1025, 'd'), false, ""}),
    RowName());

// A value that exists but holds no bytes, not even a final zero, is a failure and not merely "not
// found", so callers must expect an exception here.
TEST_F(WindowsGetKeyValueTest, EmptyValueFails)
{
    StoreValue(key_, "Value", REG_SZ, "");
    std::string value = kUnchanged;
    EXPECT_THROW(GetKeyValue(registry_, kHkeyLocalMachine, key_, "Value", value), Failure);
}

TEST_F(WindowsGetKeyValueTest, MissingKeyOrValueIsNotFound)
{
    StoreValue(key_, "Value", REG_SZ, "x\0"s);
    for (const auto& [keyName, valueName] :
         {std::pair{key_ + "\\Missing", "Value"s}, std::pair{key_, "Missing"s}}) {
        // Set anew in each round, or the second would start with the empty text left by the first
        // and prove nothing.
        std::string value = kUnchanged;
        EXPECT_FALSE(GetKeyValue(registry_, kHkeyLocalMachine, keyName, valueName, value))
            << keyName << " " << valueName;
        // Not found empties the value, unlike a type that is not read, which leaves it as it was.
        EXPECT_EQ(value, "");
    }
}

TEST_F(WindowsGetKeyValueTest, KeyOpenedForReadingRefusesWrites)
{
    StoreValue(key_, "Value", REG_SZ, "x\0"s);
    platform::KeyHandle key = 0;
    ASSERT_EQ(registry_.OpenKey(kHkeyLocalMachine, key_, platform::kKeyRead, key), ERROR_SUCCESS);
    const BYTE data[] = "y";
    // Goes to Windows directly with the handle that OpenKey() gave. The rights were fixed when the
    // key was opened, so the write is refused whatever the user may do otherwise.
    EXPECT_EQ(RegSetValueExA(reinterpret_cast<HKEY>(key), "Value", 0, REG_SZ, data, sizeof data),
              ERROR_ACCESS_DENIED);
    registry_.CloseKey(key);
}

TEST_F(WindowsGetKeyValueTest, QueryReportsTheSizeOfTooLongData)
{
    StoreValue(key_, "Value", REG_BINARY, std::string(1025, 'e'));
    platform::KeyHandle key = 0;
    ASSERT_EQ(registry_.OpenKey(kHkeyLocalMachine, key_, platform::kKeyRead, key), ERROR_SUCCESS);
    unsigned char buffer[1024] = {};
    std::uint32_t type = 0;
    // Goes in as the room in the buffer and comes back as the size of the stored data: 1024 in,
    // 1025 out.
    std::uint32_t size = sizeof buffer;
    EXPECT_EQ(registry_.QueryValue(key, "Value", type, buffer, size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 1025u);
    registry_.CloseKey(key);
}

class WindowsFileSearchTest : public ::testing::Test {
protected:
    ScratchFolder folder_{TestName()};
    platform::WindowsFileSearch files_;
};

TEST_F(WindowsFileSearchTest, FindsOnlyOrdinaryFiles)
{
    struct Case {
        const char* name;
        // 0 can mark a folder because FILE_ATTRIBUTE_NORMAL is itself not 0.
        DWORD attributes; // 0: a folder
        std::string expected;
    };
    for (const Case& c : {Case{"ordinary", FILE_ATTRIBUTE_NORMAL, "MSINFO32.EXE"},
                          Case{"read only", FILE_ATTRIBUTE_READONLY, "MSINFO32.EXE"},
                          Case{"hidden", FILE_ATTRIBUTE_HIDDEN, ""},
                          Case{"system", FILE_ATTRIBUTE_SYSTEM, ""}, Case{"folder", 0, ""}}) {
        // Every case uses the same file name, so each needs a folder of its own.
        const std::string path = folder_ / c.name;
        MakeFolder(path);
        if (c.attributes == 0)
            MakeFolder(path + "\\MSINFO32.EXE");
        else
            MakeFile(path + "\\MSINFO32.EXE", c.attributes);
        // What comes back is the name of the file, not its path, and an empty text when nothing
        // fits.
        EXPECT_EQ(files_.FindOrdinaryFile(path + "\\MSINFO32.EXE"), c.expected) << c.name;
    }
}

// A missing file, a missing folder and an empty path all give an empty text and do not throw.
TEST_F(WindowsFileSearchTest, MissingFileOrFolderIsNotFound)
{
    EXPECT_EQ(files_.FindOrdinaryFile(folder_ / "MSINFO32.EXE"), "");
    EXPECT_EQ(files_.FindOrdinaryFile(folder_ / "missing\\MSINFO32.EXE"), "");
    EXPECT_EQ(files_.FindOrdinaryFile(""), "");
}

TEST_F(WindowsFileSearchTest, FindsTheFileWithTwoBackslashesBeforeIt)
{
    MakeFile(folder_ / "MSINFO32.EXE");
    // Such a path arises when a backslash is added to a folder that already ends in one.
    EXPECT_EQ(files_.FindOrdinaryFile(folder_.path() + "\\\\MSINFO32.EXE"), "MSINFO32.EXE");
}

TEST_F(WindowsFileSearchTest, PathThatCannotBeSearchedFails)
{
    // A zero inside the path would cut it short at "a" if it were passed on as a C string, and "|"
    // is not allowed in Windows file names. Both must throw instead of passing for a missing file.
    for (const std::string& path : {folder_ / "a\0b"s, folder_ / "a|b\\MSINFO32.EXE"})
        EXPECT_THROW(files_.FindOrdinaryFile(path), Failure) << path;
}

class WindowsProgramStartTest : public ::testing::Test {
protected:
    ScratchFolder folder_{TestName()};
    platform::WindowsProgramStarter starter_;
};

TEST_F(WindowsProgramStartTest, StartsTheFileInANormalWindowWithItsQuotedPath)
{
    const std::string program = folder_ / "recorder.exe";
    // The recorder writes beside its own file, so each copy leaves a record of its own and shows
    // which program ran.
    CopyRecorder(program);
    starter_.StartProgram(program);
    const auto record = WaitForStart(program);
    ASSERT_TRUE(record) << program << " did not run";
    EXPECT_EQ(record->commandLine, "\"" + program + "\"");
    // Checked along with the show command, which counts only if the start information says that it
    // was given.
    EXPECT_TRUE(record->showGiven);
    EXPECT_EQ(record->show, SW_SHOWNORMAL);
}

TEST_F(WindowsProgramStartTest, NeverSplitsAPathWithBlanks)
{
    // Split at its first blank, "...\Sys Info\tool one.exe" would start "...\Sys.exe".
    MakeFolder(folder_ / "Sys Info");
    const std::string program = folder_ / "Sys Info\\tool one.exe";
    CopyRecorder(program);
    CopyRecorder(folder_ / "Sys.exe");
    // The second decoy, which a split at the blank in "tool one.exe" would start.
    CopyRecorder(folder_ / "Sys Info\\tool.exe");
    starter_.StartProgram(program);
    const auto record = WaitForStart(program);
    ASSERT_TRUE(record) << program << " did not run";
    EXPECT_EQ(record->commandLine, "\"" + program + "\"");
    // Looked up after the right program has reported, so the start is known to have happened by
    // then.
    EXPECT_FALSE(StartOf(folder_ / "Sys.exe"));
    EXPECT_FALSE(StartOf(folder_ / "Sys Info\\tool.exe"));
}

TEST_F(WindowsProgramStartTest, ProgramThatCannotStartFails)
{
    MakeFile(folder_ / "not a program.exe");
    MakeFolder(folder_ / "folder.exe");
    // In turn: no path, no such file, a file that is no program, a folder, and a path with a zero
    // inside, which must not be cut short and tried as "a".
    for (const std::string& path : {""s, folder_ / "missing.exe", folder_ / "not a program.exe",
                                    folder_ / "folder.exe", folder_ / "a\0b.exe"s})
        EXPECT_THROW(starter_.StartProgram(path), Failure) << path;
}

TEST(WindowsMailLinkTest, HandsTheLinkToTheShellWithTheRootOfCAndANormalWindow)
{
    // A program file stands in for the link: the shell starts it as it would start the
    // mail program, and it records the folder and show command it was given.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    ScratchFolder folder(TestName());
    const std::string program = folder / "mail.exe";
    CopyRecorder(program);
    platform::ShellMailLinkOpener().OpenMailLink(program, 0);
    const auto record = WaitForStart(program);
    // Stands before the ASSERT_TRUE below, which leaves the test when it fails and would skip this
    // call.
    CoUninitialize();
    ASSERT_TRUE(record) << program << " did not run";
    // Compared without regard to case, as Windows may report the drive letter in either.
    EXPECT_STRCASEEQ(record->folder.c_str(), "C:\\");
    EXPECT_EQ(record->show, SW_SHOWNORMAL);
}

} // namespace
} // namespace corvane::test
