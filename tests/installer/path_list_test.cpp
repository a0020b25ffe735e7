/*
 * Checks how a folder is added to and taken out of the text of a PATH value, and when two
 * spellings name the same folder. Two tables of rows, one for adding and one for removing, run
 * through a single test body that compares both the reported change and the whole resulting text.
 * A round trip then feeds the result of an addition into a removal and expects the starting text
 * back. The tests share only constant inputs, so they can run in any order.
 */
#include "path_list.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::test {
namespace {

using installer::PathChange;

// Has no semicolon, so it is expected in PATH without quotes, and no final backslash, so rows can
// add one as a variant spelling.
const std::wstring kFolder = L"C:\\Users\\Ann\\AppData\\Local\\Programs\\Corvane";

// A PATH well over the 2,047 characters that some editors of it cut at.
std::wstring longPath()
{
    std::wstring path;
    // Stops at the first length of 4,000 or more: 217 entries, Folder0 to Folder216, make 4,013
    // characters, or 4,012 without the last separator.
    for (int i = 0; path.size() < 4000; ++i) {
        path += L"C:\\Tools\\Folder" + std::to_wstring(i) + L";";
    }
    // A separator left at the end would be reused by the addition, and the expected texts, which
    // put their own semicolon after this path, would not match.
    path.pop_back();
    return path;
}

enum class Edit { Add, Remove };

// One edit and its outcome. In rows whose change is Unchanged or TooLong, expected repeats path,
// since a refused or needless edit must hand back the same text.
struct EntryCase {
    std::string name;
    Edit edit;
    std::wstring path;
    std::wstring folder;
    PathChange change;
    std::wstring expected;
};

class PathEditTest : public testing::TestWithParam<EntryCase> {};

// An added folder comes once, at the end; a removed one takes its separator with it; the
// rest of PATH stays as it was.
TEST_P(PathEditTest, ChangesOnlyTheFolderItsEntry)
{
    const EntryCase& row = GetParam();
    const installer::PathResult result = row.edit == Edit::Add
                                             ? installer::withEntry(row.path, row.folder)
                                             : installer::withoutEntry(row.path, row.folder);
    EXPECT_EQ(result.change, row.change);
    // An exact comparison, so an entry found in another case or with quotes must keep its own
    // spelling.
    EXPECT_EQ(result.value, row.expected);
}

// A folder that itself holds a semicolon is added in quotes, or it would read as two entries. In
// the too-long row, kMaxPathLength - 3 characters plus a separator and the 10 of the folder come
// to 8 over the limit.
INSTANTIATE_TEST_SUITE_P(
    Add, PathEditTest,
    testing::Values(
        EntryCase{"empty", Edit::Add, L"", kFolder, PathChange::Changed, kFolder},
        EntryCase{"appended", Edit::Add, L"C:\\Windows", kFolder, PathChange::Changed,
                  L"C:\\Windows;" + kFolder},
        EntryCase{"trailing_separator_reused", Edit::Add, L"C:\\Windows;", kFolder,
                  PathChange::Changed, L"C:\\Windows;" + kFolder},
        EntryCase{"there_already", Edit::Add, L"C:\\Windows;" + kFolder + L";D:\\Bin", kFolder,
                  PathChange::Unchanged, L"C:\\Windows;" + kFolder + L";D:\\Bin"},
        EntryCase{"there_in_other_case", Edit::Add,
                  L"c:\\users\\ann\\appdata\\local\\programs\\corvane", kFolder,
                  PathChange::Unchanged, L"c:\\users\\ann\\appdata\\local\\programs\\corvane"},
        EntryCase{"there_with_backslash", Edit::Add, kFolder + L"\\", kFolder,
                  PathChange::Unchanged, kFolder + L"\\"},
        EntryCase{"there_quoted", Edit::Add, L"\"" + kFolder + L"\"", kFolder,
                  PathChange::Unchanged, L"\"" + kFolder + L"\""},
        EntryCase{"longer_name_is_another_folder", Edit::Add, kFolder + L"2", kFolder,
                  PathChange::Changed, kFolder + L"2;" + kFolder},
        EntryCase{"folder_with_separator_quoted", Edit::Add, L"C:\\Windows", L"C:\\A;B",
                  PathChange::Changed, L"C:\\Windows;\"C:\\A;B\""},
        EntryCase{"there_quoted_with_separator", Edit::Add, L"\"C:\\A;B\";C:\\Windows", L"C:\\A;B",
                  PathChange::Unchanged, L"\"C:\\A;B\";C:\\Windows"},
        EntryCase{"long_path_kept_whole", Edit::Add, longPath(), kFolder, PathChange::Changed,
                  longPath() + L";" + kFolder},
        EntryCase{"too_long_left_alone", Edit::Add,
                  std::wstring(installer::kMaxPathLength - 3, L'x'), L"C:\\Corvane",
                  PathChange::TooLong, std::wstring(installer::kMaxPathLength - 3, L'x')}),
    RowName{});

// One separator goes with the entry: ";C:\\Windows;;" before the folder becomes ";C:\\Windows;",
// with both empty entries still there. Of two equal entries the last goes, as that is where an
// addition puts it. An opening quote without a partner must not hide the folder behind it.
INSTANTIATE_TEST_SUITE_P(
    Remove, PathEditTest,
    testing::Values(
        EntryCase{"only_entry", Edit::Remove, kFolder, kFolder, PathChange::Changed, L""},
        EntryCase{"last", Edit::Remove, L"C:\\Windows;" + kFolder, kFolder, PathChange::Changed,
                  L"C:\\Windows"},
        EntryCase{"first", Edit::Remove, kFolder + L";C:\\Windows", kFolder, PathChange::Changed,
                  L"C:\\Windows"},
        EntryCase{"middle", Edit::Remove, L"C:\\Windows;" + kFolder + L";D:\\Bin", kFolder,
                  PathChange::Changed, L"C:\\Windows;D:\\Bin"},
        EntryCase{"absent", Edit::Remove, L"C:\\Windows;D:\\Bin", kFolder, PathChange::Unchanged,
                  L"C:\\Windows;D:\\Bin"},
        EntryCase{"absent_longer_name", Edit::Remove, kFolder + L"2", kFolder,
                  PathChange::Unchanged, kFolder + L"2"},
        EntryCase{"twice_only_the_last_goes", Edit::Remove, kFolder + L";C:\\Windows;" + kFolder,
                  kFolder, PathChange::Changed, kFolder + L";C:\\Windows"},
        EntryCase{"other_case_and_backslash", Edit::Remove,
                  L"C:\\Windows;c:\\USERS\\ann\\appdata\\LOCAL\\programs\\corvane\\", kFolder,
                  PathChange::Changed, L"C:\\Windows"},
        EntryCase{"quoted_with_separator", Edit::Remove, L"C:\\Windows;\"C:\\A;B\";D:\\Bin",
                  L"C:\\A;B", PathChange::Changed, L"C:\\Windows;D:\\Bin"},
        EntryCase{"after_a_quote_that_nothing_closes", Edit::Remove,
                  L"\"C:\\Odd;C:\\Windows;" + kFolder, kFolder, PathChange::Changed,
                  L"\"C:\\Odd;C:\\Windows"},
        EntryCase{"empty_entries_kept", Edit::Remove, L";C:\\Windows;;" + kFolder, kFolder,
                  PathChange::Changed, L";C:\\Windows;"},
        EntryCase{"long_path_kept_whole", Edit::Remove, longPath() + L";" + kFolder, kFolder,
                  PathChange::Changed, longPath()}),
    RowName{});

// What the uninstaller takes out is what the installer put in, for a PATH in any shape.
TEST(PathListRoundTrip, RemovingTheAddedFolderGivesTheFormerPath)
{
    // None of these paths ends in a separator: by the tables above, "C:\\Windows;" would come back
    // as "C:\\Windows". None holds the folder already, as the addition must report Changed.
    for (const std::wstring& path : {std::wstring(), std::wstring(L"C:\\Windows"),
                                     std::wstring(L"C:\\Windows;;D:\\Bin"), longPath()}) {
        const installer::PathResult added = installer::withEntry(path, kFolder);
        // Stops the test here, because removing from a failed addition would tell nothing.
        ASSERT_EQ(added.change, PathChange::Changed);
        const installer::PathResult removed = installer::withoutEntry(added.value, kFolder);
        ASSERT_EQ(removed.change, PathChange::Changed);
        EXPECT_EQ(removed.value, path) << path.size() << " characters";
    }
}

TEST(PathListSameFolder, ARootKeepsItsBackslash)
{
    EXPECT_TRUE(installer::sameFolder(L"C:\\", L"c:\\"));
    // On Windows "C:" alone means the current folder of that drive, not its root, so the backslash
    // can't be dropped here as it is after a longer name.
    EXPECT_FALSE(installer::sameFolder(L"C:\\", L"C:"));
    // Two empty names don't count as the same folder, even though their texts are equal.
    EXPECT_FALSE(installer::sameFolder(L"", L""));
}

} // namespace
} // namespace corvane::test
