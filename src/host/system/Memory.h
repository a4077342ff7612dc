#pragma once

namespace velko::host {

/// From now on, every large block of memory, such as a decoded picture, goes back to the system when it is
/// freed. Left to itself, the allocator keeps blocks as large as the largest it has freed in the heap, and a
/// process that opens screen after screen holds tens of megabytes more each time that it never uses again.
void returnLargeBlocks();

/// From now on, a write that cannot be done fails with an error that its caller handles: to a socket whose
/// other end has gone (`EPIPE`), or beyond the file-size limit of the process (`EFBIG`, which then takes the
/// road of a full disk). Left to themselves, both end the process with a signal.
void failWritesWithErrors();

}  // namespace velko::host
