#include "roman_command.h"

namespace corvane {

} // namespace corvane
