#pragma once

#include <filesystem>
#include <vector>

#include "app/controller/Records.h"

namespace velko {

/// The writes that wait for the records file to take them, in order, kept in a small file beside it (such as
/// "Marlo.db.waiting") so that they outlive the process and are written at the next start; where the storage
/// folder takes no file at all (a disk with no room, a read-only folder), in one of the user's spare folders,
/// such as the runtime folder, which lives in memory.
///
/// The file holds a list of writes by kind and row. One of the form kept before, which held each statement's
/// text, is read too.
class WriteJournal {
public:
    /// Beside the records file, with that name and ".waiting".
    explicit WriteJournal(const std::filesystem::path& records);

    /// Takes what waited when the process last ended, in any of the places it may be kept. A file that cannot
    /// be read, or holds a write that the records never make or whose values are not those of its kind, is
    /// set aside, and nothing of it is run.
    void load();

    const std::vector<records::Write>& writes() const { return _writes; }
    bool empty() const { return _writes.empty(); }
    void append(std::vector<records::Write> writes);
    void clear();

    /// Writes what waits to its own file, or removes the files when nothing does. Returns whether it could.
    bool keep();
    /// Whether one of its files holds every write that waits.
    bool keptWhole() const { return _keptWhole; }
    const std::filesystem::path& file() const { return _file; }

private:
    /// Where what waits may be kept: beside the records first, then in the spare folders.
    std::vector<std::filesystem::path> files() const;

    std::filesystem::path _records;
    std::filesystem::path _file;
    std::vector<records::Write> _writes;
    bool _keptWhole = false;
};

}  // namespace velko
