#include "host/system/Memory.h"

#include <malloc.h>

namespace velko::host {
namespace {

constexpr int LARGE_BYTES = 1 << 20;

}  // namespace

void returnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
}

}  // namespace velko::host
