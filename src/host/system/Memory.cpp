/*
 * Changes allocator and signal settings that hold for the whole process.
 */
#include "host/system/Memory.h"

#include <malloc.h>

#include <csignal>

namespace velko::host {
namespace {

constexpr int LARGE_BYTES = 1 << 20;

}  // namespace

void returnLargeBlocks() {
    // Setting the threshold also stops glibc from raising it by itself as mapped blocks are freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
}

void failWritesWithErrors() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velko::host
