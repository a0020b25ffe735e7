#pragma once
// The one failure type of Corvane. Only the places that arm an error trap catch
// (and they catch std::exception); everything else lets it pass.
#include <stdexcept>

namespace corvane {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace corvane
