// The manual pages and the README state the figures of the program as it has them.
#include "base_command.h"
#include "base_engine.h"
#include "case_name.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace corvane::test {
namespace {

// Holds the documentation to the program's own constants: each row gives a file, a phrase with a
// gap and a figure, and the test fills the gap and looks for the result in the file's text.
std::string SourceFile(const std::string& path)
{
    std::ifstream file(std::string(CORVANE_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened adds nothing here, so the caller gets an empty string and must
    // check for it.
    content << file.rdbuf();
    return content.str();
}

struct StatementCase {
    std::string name;
    std::string path;      // in the source tree
    std::string statement; // with {} where the figure stands
    std::size_t figure;
};

class Figure : public testing::TestWithParam<StatementCase> {};

TEST_P(Figure, IsStatedAsTheProgramHasIt)
{
    const StatementCase& c = GetParam();
    const std::string text = SourceFile(c.path);
    ASSERT_FALSE(text.empty()) << c.path;
    std::string statement = c.statement;
    // With a figure of 12, "after {} digits" becomes "after 12 digits". A statement without {}
    // makes replace throw std::out_of_range.
    statement.replace(statement.find("{}"), 2, std::to_string(c.figure));
    EXPECT_NE(text.find(statement), std::string::npos) << c.path << ": " << statement;
}

constexpr auto kDefault = static_cast<std::size_t>(kDefaultDecimals);

// The search is byte for byte, so a phrase that the document breaks across two lines is not found.
const StatementCase kFigureCases[] = {
    {"Readme", "README.md", "more fraction digits than the default {}", kDefault},
    {"CliManualSynopsis", "docs/corvane-cli.1", "fraction digits ({} unless", kDefault},
    {"CliManualOption", "docs/corvane-cli.1", "(default {}); given at most once", kDefault},
    {"WindowsManual", "docs/corvane.1", "which are cut off after {} digits", kDefault},
    {"CliManualLongestIntegerPart", "docs/corvane-cli.1", "more than {} characters before",
     kMostIntegerDigits},
    {"CliManualLongestFraction", "docs/corvane-cli.1", "before the first point, or more than {}",
     kMostFractionDigits},
};

INSTANTIATE_TEST_SUITE_P(Docs, Figure, testing::ValuesIn(kFigureCases), RowName());

} // namespace
} // namespace corvane::test
