#pragma once
// Matches a call that fails with corvane::Failure and exactly this message, so that a row
// which expects one failure does not pass when another one fires:
//   EXPECT_THAT([&] { ConvertToBase10(text, 10); }, FailsWith("sum exceeds the double range"));
#include "failure.h"

#include <gmock/gmock.h>

#include <string>

namespace corvane::test {

inline auto FailsWith(const std::string& message)
{
    return ::testing::ThrowsMessage<Failure>(::testing::StrEq(message));
}

} // namespace corvane::test
