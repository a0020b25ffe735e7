#include "base_command.h"

#include "failure.h"

namespace corvane {

} // namespace corvane
