#pragma once
// The real operating-system services of the platform the program is built for; the
// build picks the implementation (linux/ here, advapi32 and shell32 on Windows).
#include "platform.h"

#include <memory>

namespace corvane::platform {

struct NativeServices {
    std::unique_ptr<Registry> registry;
    std::unique_ptr<FileSearch> files;
    std::unique_ptr<ProgramStarter> starter;
    std::unique_ptr<MailLinkOpener> mail;

    Services View() const { return {*registry, *files, *starter, *mail}; }
};

NativeServices MakeNativeServices();

} // namespace corvane::platform
