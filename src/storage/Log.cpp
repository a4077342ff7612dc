/*
 * Reads a write-ahead log into memory and picks out, for each page, the last image that a commit
 * covers and whose checksum holds. The constructor does the work in two passes: it judges each
 * frame on its own, then finds the last whole commit and takes the pages up to it. Where it
 * returns early, the fields not yet set keep their empty defaults. The page images are views into
 * `_bytes`, so that string must stay unchanged while they are in use.
 */
#include "storage/Log.h"

#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace velko::storage {
namespace {

constexpr std::size_t LOG_HEADER = 32;
constexpr std::size_t FRAME_HEADER = 24;
/// The log's first word, whose last bit tells the order of the words that its checksums add.
constexpr std::uint32_t MAGIC = 0x377f0682;

std::uint32_t word(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

std::uint32_t littleEndianWord(const std::uint8_t* at) {
    return std::uint32_t{at[3]} << 24 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[1]} << 8 | at[0];
}

using Sum = std::array<std::uint32_t, 2>;

/// The log's checksum of `size` bytes (a multiple of 8) from `sum` on, its words in the order that the log's
/// first word gives.
Sum checksum(Sum sum, const std::uint8_t* at, std::size_t size, bool bigEndian) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t first = bigEndian ? word(at + i) : littleEndianWord(at + i);
        const std::uint32_t second = bigEndian ? word(at + i + 4) : littleEndianWord(at + i + 4);
        // The order matters: the second sum adds the first as just updated, both wrapping at 32
        // bits. From {0, 0}, the words 1, 2, 3, 4 give {1, 3} and then {7, 14}.
        sum[0] += first + sum[1];
        sum[1] += second + sum[0];
    }
    return sum;
}

bool isPageSize(std::size_t size) {
    return size >= 512 && size <= 65536 && std::has_single_bit(size);
}

}  // namespace

Log::Log(const std::filesystem::path& log) {
    std::ifstream stream(log, std::ios::binary);
    _bytes.assign(std::istreambuf_iterator<char>(stream), {});
    if (_bytes.size() < LOG_HEADER) return;
    const auto* data = reinterpret_cast<const std::uint8_t*>(_bytes.data());
    const std::uint32_t magic = word(data);
    const std::size_t pageSize = word(data + 8);
    if ((magic & ~1u) != MAGIC || !isPageSize(pageSize)) return;
    _pageSize = pageSize;
    const bool bigEndian = (magic & 1) != 0;
    const Sum headerSum = checksum({0, 0}, data, 24, bigEndian);
    // The engine reads no frame of a log whose header fails its checksum.
    const bool headerWhole = headerSum == Sum{word(data + 24), word(data + 28)};

    struct Frame {
        std::uint32_t page;
        std::uint32_t pagesAfterCommit;
        std::size_t at;
        bool whole;
    };
    std::vector<Frame> frames;
    // The first frame runs on from the header's computed sum, so it can still be whole where just
    // the header's stated checksum is damaged.
    Sum before = headerSum;
    // A frame cut short at the end is left out: with pages of 4096 bytes a frame takes 4120, so a
    // log of 32 + 4120 + 100 bytes yields one.
    for (std::size_t at = LOG_HEADER; at + FRAME_HEADER + _pageSize <= _bytes.size();
         at += FRAME_HEADER + _pageSize) {
        const std::uint8_t* frame = data + at;
        Sum sum = checksum(before, frame, 8, bigEndian);
        sum = checksum(sum, frame + FRAME_HEADER, _pageSize, bigEndian);
        // The salts are those of the log's header in each frame written since it was last begun anew.
        const bool whole = word(frame + 8) == word(data + 16) && word(frame + 12) == word(data + 20) &&
                           sum == Sum{word(frame + 16), word(frame + 20)} && word(frame) != 0;
        frames.push_back({word(frame), word(frame + 4), at + FRAME_HEADER, whole});
        before = {word(frame + 16), word(frame + 20)};
    }

    std::optional<std::size_t> firstBroken = headerWhole ? std::nullopt : std::optional<std::size_t>(0);
    std::optional<std::size_t> lastCommit;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].whole && !firstBroken) firstBroken = i;
        if (frames[i].whole && frames[i].pagesAfterCommit != 0) lastCommit = i;
    }
    if (!lastCommit) return;
    // Broken frames after the last whole commit do not count, such as older ones whose salts
    // differ. With index 2 broken, a last commit at 4 sets this and one at 1 does not.
    _dropsCommits = firstBroken && *firstBroken <= *lastCommit;
    _pagesAfterCommit = frames[*lastCommit].pagesAfterCommit;
    for (std::size_t i = 0; i <= *lastCommit; ++i) {
        // A later commit may have shrunk the file, so pages past its count are dropped; `Pages`
        // relies on this to place each image within the file.
        if (!frames[i].whole || frames[i].page > _pagesAfterCommit) continue;
        _pages[frames[i].page] = std::string_view(_bytes).substr(frames[i].at, _pageSize);
        _frames[frames[i].page] = static_cast<std::uint32_t>(i + 1);
    }
}

bool Log::isOlderThan(std::string_view header) const {
    if (!isWhole() || _pagesAfterCommit == 0 || header.size() < 100) return false;
    const auto* file = reinterpret_cast<const std::uint8_t*>(header.data());
    const std::uint32_t changes = word(file + 24);
    if (changes != word(file + 92)) return false;
    if (const auto first = _pages.find(1); first != _pages.end()) {
        const auto* logged = reinterpret_cast<const std::uint8_t*>(first->second.data());
        const std::uint32_t loggedChanges = word(logged + 24);
        return loggedChanges == word(logged + 92) && changes > loggedChanges;
    }
    // With no commit dropped, page 1 missing from the log means that no commit wrote it, so the
    // file's page count should still equal the log's.
    const std::uint32_t pages = word(file + 28);
    return pages != 0 && pages != _pagesAfterCommit;
}

}  // namespace velko::storage
