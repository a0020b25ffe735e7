#pragma once
// Finds the system-information tool through two registry values and starts it.
#include "application.h"
#include "platform.h"
#include "translatable.h"

#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kSysInfoUnavailable =
    CORVANE_TRANSLATE_NOOP("corvane", "System Information Is Unavailable At This Time");

// Reads one value below root as text into KeyVal. The key is opened with kKeyRead and
// the value queried into a zero-filled 1024-byte buffer; a final zero byte is dropped.
//   text "C:\MSINFO32.EXE" and a zero (type 1) -> true, KeyVal "C:\MSINFO32.EXE"
//   text "C:\Tools" without a zero (type 1)    -> true, KeyVal "C:\Tools"
//   bytes 05 01 00 00 (type 4)                 -> true, KeyVal "&h000105" (last byte was 0)
//   any other type (type 2, for one)           -> true, KeyVal as it was
// False with KeyVal empty when the key or value is missing, refused, or longer than
// 1024 bytes. Fails (Failure) for a value with no data. The key is closed on every way out.
bool GetKeyValue(platform::Registry& registry, platform::KeyHandle KeyRoot,
                 const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal);

// Tries the two registry locations in order and starts the first usable path:
//   1. "SOFTWARE\Microsoft\Shared Tools\MSINFO", value "PATH": the path, started as read;
//   2. "SOFTWARE\Microsoft\Shared Tools Location", value "MSINFO": a folder; folder +
//      "\MSINFO32.EXE" is started only when the file search finds an ordinary file there.
// A first value that is found is used even when it cannot be started. Does not wait for
// the program. Returns false when the tool is unavailable (no usable value, no such file,
// an empty or unstartable path, any failure on the way): the caller then shows
// kSysInfoUnavailable. Never throws.
bool StartSysInfo(platform::Registry& registry, platform::FileSearch& files,
                  platform::ProgramStarter& starter);

} // namespace corvane
