#pragma once
// The program's title, which a message box without a title of its own shows.
#include <string_view>

namespace corvane {

inline constexpr std::string_view kApplicationTitle = "Corvane";

} // namespace corvane
