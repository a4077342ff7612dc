#pragma once

#include <stdexcept>

namespace velko {

/// A data file is missing or is not what its reader expects. The message says which, and what is wrong.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velko
