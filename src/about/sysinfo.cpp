#include "sysinfo.h"

namespace corvane {

} // namespace corvane
