#pragma once

#include <cstddef>
#include <functional>

namespace velko::bake {

/// Calls `work` for 0 to count - 1 on as many threads as CMAKE_BUILD_PARALLEL_LEVEL allows (by default one a
/// core). Calls may nest, and then share that allowance. The first exception is thrown on when all is done.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace velko::bake
