#pragma once

#include <stdexcept>

namespace velko::host {

/// The machine lacks something that is needed. The message is one line, fit to show to the user.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velko::host
