#pragma once
// Finds the system-information tool through two registry values and starts it.
#include "platform.h"

#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kSysInfoUnavailable = "System Information Is Unavailable At This Time";
inline constexpr std::string_view kApplicationTitle = "Corvane";

// Reads one value below root as text into KeyVal. True when read (a value of another
// type than text or number leaves KeyVal as it was and is true as well); false with
// KeyVal empty when the key or value is missing, refused, or longer than 1024 bytes.
// Fails (Failure) for a value with no data. The key is closed on every way out.
bool GetKeyValue(platform::Registry& registry, platform::KeyHandle KeyRoot,
                 const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal);

// Tries the two registry locations in order and starts the first usable path.
// Returns false when the tool is unavailable: the caller then shows kSysInfoUnavailable.
// Never throws.
bool StartSysInfo(platform::Registry& registry, platform::FileSearch& files,
                  platform::ProgramStarter& starter);

} // namespace corvane
