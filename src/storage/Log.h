#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace velko::storage {

/// A store's write-ahead log (NAME-wal), read without the database engine.
///
/// Each frame carries a checksum that runs on from the one before it, and the engine keeps the frames up to
/// the last commit before the first that fails, so that one damaged frame costs every commit after it. Yet a
/// frame's checksum starts from the one that the frame before it states, so each frame can be told whole on
/// its own: the commits beyond a damaged frame, whole, are read here too.
class Log {
public:
    /// Reads nothing from a log that is missing, or that is no log.
    explicit Log(const std::filesystem::path& log);

    /// The page size that the log states; 0 where it is no log.
    std::size_t pageSize() const { return _pageSize; }
    /// The newest whole image of each page that a commit wrote, by page number; nothing is taken from the
    /// frames after the last whole commit, which were never committed.
    const std::map<std::uint32_t, std::string_view>& pages() const { return _pages; }
    /// The frame of each of `pages()`, counted from 1, which tells which image is the newer.
    const std::map<std::uint32_t, std::uint32_t>& frames() const { return _frames; }
    /// The pages of the file after the last whole commit; 0 where none is.
    std::uint32_t pagesAfterCommit() const { return _pagesAfterCommit; }
    /// Whether a commit lies whole beyond a frame that is not, which the engine would drop.
    bool dropsCommits() const { return _dropsCommits; }
    /// Whether the engine keeps every whole commit of the log.
    bool isWhole() const { return _pageSize != 0 && !_dropsCommits; }

    /// Whether the log is, by the file's first `header` bytes, older than the file or of another, so that
    /// playing it back would put older pages over newer ones. Told only of a whole log, and only where it is
    /// certain: while a log is in use the file's first page is written only from its frames, each commit that
    /// changes that page counts one more change in its header, and a commit that leaves it alone changes no
    /// page count. A header whose count of changes disagrees with its own copy of it tells nothing.
    bool isOlderThan(std::string_view header) const;

private:
    std::string _bytes;
    std::size_t _pageSize = 0;
    std::map<std::uint32_t, std::string_view> _pages;
    std::map<std::uint32_t, std::uint32_t> _frames;
    std::uint32_t _pagesAfterCommit = 0;
    bool _dropsCommits = false;
};

}  // namespace velko::storage
