#include "charset.h"

#include "failure.h"

namespace corvane {

} // namespace corvane
