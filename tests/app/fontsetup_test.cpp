// The font configuration read ahead at start-up is the one that later text finds, read
// again when the environment changed meanwhile.
#include "fontsetup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The configuration that fontconfig hands out after a start-up, kept alive for comparing.
FcConfig* ConfigAfterStart(bool changeEnvironment)
{
    FontSetup fonts;
    if (changeEnvironment) setenv("CORVANE_FONTSETUP_TEST", "changed", 1);
    fonts.Wait();
    FcConfig* config = FcConfigGetCurrent();
    FcConfigReference(config);
    return config;
}

TEST(FontSetupTest, TheConfigurationReadAheadStaysUnlessTheEnvironmentChanged)
{
    // As on an X session started without a start-up notification: the reading goes ahead.
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "WAYLAND_DISPLAY"})
        unsetenv(name);
    FcConfig* first = ConfigAfterStart(false);
    ASSERT_NE(first, nullptr);
    FcConfig* unchanged = ConfigAfterStart(false);
    EXPECT_EQ(unchanged, first);
    FcConfig* reread = ConfigAfterStart(true);
    EXPECT_NE(reread, first);
    EXPECT_EQ(FcConfigGetCurrent(), reread);
    for (FcConfig* config : {first, unchanged, reread}) FcConfigDestroy(config);
}

} // namespace
