// The Linux services against the real file system and a real program start, with PATH
// pointed at a temporary folder of small scripts.
#include "case_name.h"
#include "fails_with.h"
#include "linux_platform.h"
#include "sysinfo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace corvane::test {
namespace {

using namespace platform;

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A folder with a blank in its name that stands as the whole PATH while the test runs.
class LinuxPlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp skips the test body when the folder cannot be made, so no test runs with
        // the real PATH still in place.
        ASSERT_TRUE(tools_.isValid());
        bin_ = tools_.filePath(QStringLiteral("tool folder"));
        ASSERT_TRUE(QDir().mkpath(bin_));
        // An unset PATH leaves savedPath_ empty, which lets TearDown tell it from a PATH that was
        // set to an empty text and remove the variable again.
        if (const char* path = std::getenv("PATH")) savedPath_ = path;
        setenv("PATH", QFile::encodeName(bin_).constData(), 1);
    }

    void TearDown() override
    {
        if (savedPath_)
            setenv("PATH", savedPath_->c_str(), 1);
        else
            unsetenv("PATH");
    }

    // A script that leaves "<its path>.ran" behind when it runs.
    QString AddScript(const QString& name, bool executable = true)
    {
        return WriteScript(bin_ + QLatin1Char('/') + name, executable);
    }

    // Takes a full path, so that a test can also put a script outside the folder on PATH.
    static QString WriteScript(const QString& path, bool executable = true)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The script needs no program from PATH, which holds only the test folder: ":" is built
        // into the shell, and the redirection makes the marker file. The quotes keep a path with
        // blanks in one piece.
        file.write("#!/bin/sh\n: > \"$0.ran\"\n");
        // Closed before anyone starts it, since Linux refuses to execute a file that is still open
        // for writing.
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }

    // Polls for the marker, because a started script runs on its own and may finish after the
    // starter has returned. The limit is used up only when the script does not run.
    static bool RanWithin(const QString& script, std::chrono::seconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!QFileInfo::exists(script + QStringLiteral(".ran"))) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

    QTemporaryDir tools_;
    QString bin_;
    std::optional<std::string> savedPath_;
};

struct ToolCase {
    const char* name;
    bool hardinfo;
    bool kinfocenter;
    const char* expected; // the tool named by the first location, or "" for none
};

class LinuxRegistryTest : public LinuxPlatformTest,
                          public ::testing::WithParamInterface<ToolCase> {};

TEST_P(LinuxRegistryTest, AnswersTheFirstLocationWithTheToolOnPath)
{
    const ToolCase& c = GetParam();
    if (c.hardinfo) AddScript(QStringLiteral("hardinfo"));
    if (c.kinfocenter) AddScript(QStringLiteral("kinfocenter"));
    LinuxRegistry registry;

    // A value that is neither a path nor empty shows that a failed read clears it too.
    std::string value = "before";
    const bool found = GetKeyValue(registry, kHkeyLocalMachine, kToolKey, "PATH", value);
    // With hardinfo on PATH this is bin_ + "/hardinfo" as bytes; for NeitherTool it is empty, and
    // then the read itself has to fail.
    const std::string expected =
        *c.expected ? Bytes(bin_ + QLatin1Char('/') + QLatin1String(c.expected)) : "";
    EXPECT_EQ(found, !expected.empty());
    EXPECT_EQ(value, expected);

    // The second location has no value here, whichever tools exist. The call must also clear the
    // path that the first read may have left in value.
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kFolderKey, "MSINFO", value));
    EXPECT_EQ(value, "");
}

// The row with both tools fixes their order: hardinfo wins over kinfocenter.
const ToolCase kToolCases[] = {
    {"HardinfoAlone", true, false, "hardinfo"},
    {"KinfocenterAlone", false, true, "kinfocenter"},
    {"HardinfoBeforeKinfocenter", true, true, "hardinfo"},
    {"NeitherTool", false, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Tools, LinuxRegistryTest, ::testing::ValuesIn(kToolCases), RowName());

TEST_F(LinuxPlatformTest, RegistryIgnoresCaseAndRefusesWriteAccess)
{
    AddScript(QStringLiteral("hardinfo"));
    LinuxRegistry registry;
    KeyHandle key = 0;
    // 0x2003F asks for more than the bits of kKeyRead, and that alone is refused, although the key
    // exists.
    EXPECT_EQ(registry.OpenKey(kHkeyLocalMachine, kToolKey, 0x2003Fu, key), kErrorAccessDenied);
    // The key name is known only under kHkeyLocalMachine; the same name under another root is not
    // found.
    EXPECT_EQ(registry.OpenKey(0x80000001u, kToolKey, kKeyRead, key), kErrorFileNotFound);
    std::string value;
    // Key and value names are matched without regard to case, but the path that comes back keeps
    // its own case.
    EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine,
                            "software\\microsoft\\shared tools\\msinfo", "path", value));
    EXPECT_EQ(value, Bytes(bin_ + QStringLiteral("/hardinfo")));
    // MSINFO is a value name of the other key, so it must not be answered here.
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kToolKey, "MSINFO", value));
}

TEST_F(LinuxPlatformTest, RegistryTellsTheSizeOfATooSmallBuffer)
{
    const std::string path = Bytes(AddScript(QStringLiteral("hardinfo")));
    LinuxRegistry registry;
    KeyHandle key = 0;
    ASSERT_EQ(registry.OpenKey(kHkeyLocalMachine, kToolKey, kKeyRead, key), 0);
    unsigned char data[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof data;
    // Four bytes cannot hold an absolute path in the temporary folder. The call has to fail and
    // put the needed size into size, counting the final zero: a path of 30 bytes gives 31.
    EXPECT_EQ(registry.QueryValue(key, "PATH", type, data, size), kErrorMoreData);
    EXPECT_EQ(size, path.size() + 1);
    registry.CloseKey(key);
}

TEST_F(LinuxPlatformTest, ScriptWithoutExecuteRightIsNoTool)
{
    // The file has the right name and is on PATH, so only the missing execute right can keep it
    // from being taken as the tool.
    AddScript(QStringLiteral("hardinfo"), false);
    LinuxRegistry registry;
    LinuxFileSearch files;
    LinuxProgramStarter starter;
    EXPECT_FALSE(StartSysInfo(registry, files, starter));
}

TEST_F(LinuxPlatformTest, StartsTheToolFoundOnPathWithoutWaiting)
{
    const QString script = AddScript(QStringLiteral("hardinfo"));
    LinuxRegistry registry;
    LinuxFileSearch files;
    LinuxProgramStarter starter;
    // StartSysInfo only reports that the start worked; the marker awaited below proves that the
    // script really ran.
    ASSERT_TRUE(StartSysInfo(registry, files, starter));
    EXPECT_TRUE(RanWithin(script, std::chrono::seconds(20)));
}

TEST_F(LinuxPlatformTest, StarterTakesThePathAsOneFileName)
{
    // The path up to its first blank names another program, which must not start.
    const QString decoy = WriteScript(tools_.filePath(QStringLiteral("tool")));
    // The program is "<temp>/tool folder/tool with blanks" and the decoy "<temp>/tool". A starter
    // that split its argument at blanks would run the decoy.
    const QString program = AddScript(QStringLiteral("tool with blanks"));
    LinuxProgramStarter starter;
    starter.StartProgram(Bytes(program));
    EXPECT_TRUE(RanWithin(program, std::chrono::seconds(20)));
    // Looked at only after the real program has run, so that a wrongly started decoy has had time
    // to leave its marker.
    EXPECT_FALSE(QFileInfo::exists(decoy + QStringLiteral(".ran")));
}

TEST_F(LinuxPlatformTest, StarterFailsForWhatCannotStart)
{
    LinuxProgramStarter starter;
    const QString plain = AddScript(QStringLiteral("not executable"), false);
    EXPECT_THAT([&] { starter.StartProgram(""); }, FailsWith("no program to start"));
    // Three ways to fail with the same message: no such file, a file without the execute right,
    // and a folder.
    for (const std::string& path :
         {Bytes(bin_ + QStringLiteral("/missing")), Bytes(plain), Bytes(bin_)})
        EXPECT_THAT([&] { starter.StartProgram(path); }, FailsWith("cannot start " + path));
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after "a".
    EXPECT_THAT([&] { starter.StartProgram(std::string("a\0b", 3)); },
                FailsWith("a path with a zero byte names no file"));
}

TEST_F(LinuxPlatformTest, FileSearchFindsOrdinaryFilesOnly)
{
    AddScript(QStringLiteral("MSINFO32.EXE"));
    AddScript(QStringLiteral(".hidden"));
    ASSERT_TRUE(QDir(bin_).mkdir(QStringLiteral("folder.EXE")));
    LinuxFileSearch files;
    // The answer is the bare file name without its folder; an empty answer stands for nothing
    // found.
    EXPECT_EQ(files.FindOrdinaryFile(Bytes(bin_ + QStringLiteral("/MSINFO32.EXE"))),
              "MSINFO32.EXE");
    // Folders and names with a leading dot exist on disk, yet count as not found, just like a
    // missing file or an empty path.
    EXPECT_EQ(files.FindOrdinaryFile(Bytes(bin_ + QStringLiteral("/folder.EXE"))), "");
    EXPECT_EQ(files.FindOrdinaryFile(Bytes(bin_ + QStringLiteral("/.hidden"))), "");
    EXPECT_EQ(files.FindOrdinaryFile(Bytes(bin_ + QStringLiteral("/missing"))), "");
    EXPECT_EQ(files.FindOrdinaryFile(""), "");
    EXPECT_THAT([&] { files.FindOrdinaryFile(std::string("a\0b", 3)); },
                FailsWith("a path with a zero byte names no file"));
}

struct LinkCase {
    const char* name;
    const char* link; // Windows-1252
    // The encoded form expected; "" when the link gives no URL.
    const char* url;
};

class MailLinkUrlTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(MailLinkUrlTest, EncodesTheAddress)
{
    EXPECT_EQ(MailLinkUrl(GetParam().link).toEncoded().toStdString(), GetParam().url);
}

// Everything after "mailto:" is address text, so characters that would start a query or a fragment
// are encoded: "?" becomes %3F and no cc can be slipped in. A percent sign is encoded itself,
// turning "%3F" into "%253F" rather than a question mark. The byte F6 is read as Windows-1252,
// giving the letter U+00F6, whose UTF-8 bytes are C3 B6. Text without the scheme gives an empty
// URL.
const LinkCase kLinkCases[] = {
    {"PlainAddress", "mailto:erin.sample@example.org", "mailto:erin.sample@example.org"},
    {"BlankIsEncoded", "mailto:erin sample@example.org", "mailto:erin%20sample@example.org"},
    {"QueryCannotBeAdded", "mailto:a@example.org?cc=b@example.org",
     "mailto:a@example.org%3Fcc=b@example.org"},
    {"PercentStaysAPercent", "mailto:a%3Fb@example.org", "mailto:a%253Fb@example.org"},
    {"FragmentCannotBeAdded", "mailto:a@example.org#x", "mailto:a@example.org%23x"},
    {"Windows1252Letter", "mailto:j\xF6rg@example.org", "mailto:j%C3%B6rg@example.org"},
    {"NoScheme", "erin.sample@example.org", ""},
};

INSTANTIATE_TEST_SUITE_P(Links, MailLinkUrlTest, ::testing::ValuesIn(kLinkCases), RowName());

} // namespace
} // namespace corvane::test
