#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace velko {

/// Set VELKOQZ_SEED to try other runs than the usual one.
inline std::uint64_t seed() {
    const char* text = std::getenv("VELKOQZ_SEED");
    return text ? std::stoull(text) : 1;
}

}  // namespace velko
