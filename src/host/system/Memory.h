#pragma once

namespace velko::host {

/// From now on, every large block of memory, such as a decoded picture, goes back to the system when it is
/// freed. Left to itself, the allocator keeps blocks as large as the largest it has freed in the heap, and a
/// process that opens screen after screen holds tens of megabytes more each time that it never uses again.
void returnLargeBlocks();

}  // namespace velko::host
