#include "numeric.h"

#include "failure.h"

namespace corvane {

} // namespace corvane
