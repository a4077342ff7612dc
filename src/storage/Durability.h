#pragma once

struct sqlite3;

namespace velko::storage {

/// Puts a store in write-ahead logging, whose frames carry checksums: a log damaged after a crash then loses
/// only what was never committed, where a damaged rollback journal put back wrong pages and left half a
/// transaction. Every commit reaches the disk before it returns (`synchronous = FULL`), and is then copied
/// into the file itself, so that the log only ever holds the transaction under way and no damage to it can
/// cost a commit. A file that takes no writes keeps its mode. Returns whether the file is in that mode.
bool writeAhead(sqlite3& database);

}  // namespace velko::storage
