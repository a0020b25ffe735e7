#include "roman.h"

namespace corvane {

} // namespace corvane
