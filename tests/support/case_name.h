#pragma once
// Table rows of the parameterised tests carry a name: it names the test and is what
// GoogleTest prints for the row, so ctest lists readable names.
#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

// Inside the unnamed namespace of the test files, so that lookup finds PrintTo for their rows.
namespace corvane::test {
namespace {

template <typename Row>
concept NamedRow = requires(const Row& row)
{
    {
        row.name
        } -> std::convertible_to<std::string>;
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

struct RowName {
    template <NamedRow Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

} // namespace
} // namespace corvane::test
