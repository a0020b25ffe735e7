#include "fontsetup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <locale.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <vector>

namespace {

// The environment's entries, to tell afterwards whether anything changed it.
std::vector<const char*> Environment()
{
    std::vector<const char*> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.push_back(*entry);
    return entries;
}

void* LoadConfiguration(void* /*unused*/)
{
    // QApplication sets the process's locale meanwhile, and the configuration's numbers
    // are read by the locale: this thread keeps the C locale it would have read them in.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(c);
    FcInit();
    uselocale(previous);
    freelocale(c);
    return nullptr;
}

// Qt and GTK take a start-up notification's id out of the environment while they
// connect, and GTK's theme on Wayland puts the cursor's into it: fontconfig's getenv()
// meanwhile could miss a variable or read a freed list.
bool EnvironmentStaysPut()
{
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "WAYLAND_DISPLAY"}) {
        if (std::getenv(name) != nullptr) return false;
    }
    return true;
}

} // namespace

struct FontSetup::Loader {
    pthread_t thread;
    char** list = environ;
    std::vector<const char*> entries = Environment();
};

FontSetup::FontSetup()
{
    // A new thread starts on its creator's processor, where it would take turns with
    // QApplication instead of running beside it: it goes to any other.
    cpu_set_t others;
    const int here = sched_getcpu();
    if (!EnvironmentStaysPut() || here < 0 || sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0) return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    auto loader = std::make_unique<Loader>();
    // Any failure here leaves the reading to Qt, as without this class.
    if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0
        && pthread_create(&loader->thread, &attributes, LoadConfiguration, nullptr) == 0)
        loader_ = std::move(loader);
    pthread_attr_destroy(&attributes);
}

FontSetup::~FontSetup() { Wait(); }

void FontSetup::Wait()
{
    if (!loader_) return;
    pthread_join(loader_->thread, nullptr);
    // Something else changed the environment meanwhile: the configuration is read again,
    // as it would have been read now.
    if (environ != loader_->list || Environment() != loader_->entries) FcInitReinitialize();
    loader_.reset();
}
