#include "base_engine.h"

#include "failure.h"

namespace corvane {

} // namespace corvane
