/*
 * Loads an SQLite file with its log's pages laid over it and reads table rows straight from the
 * bytes of each page. The constructor settles `_bytes` first and then the page size and usable
 * size, on which the other methods depend. `parses` must accept a page before its cells are read;
 * `readRow` then decodes one cell, with `readPayload` gathering what spills onto overflow pages.
 * `leaves` walks the pages by number without the tree, while `owners` follows the tree from page 1
 * to name their tables. Walks along stored page numbers are bounded, since a damaged file can lead
 * in circles.
 */
#include "storage/Pages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include "storage/Log.h"

namespace velko::storage {
namespace {

constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
constexpr std::size_t FILE_HEADER = 100;
constexpr std::size_t SMALLEST_PAGE = 512;
constexpr std::size_t LARGEST_PAGE = 65536;
/// The least that the format allows a page to hold besides its reserved bytes.
constexpr std::size_t LEAST_USABLE = 480;

enum PageType : std::uint8_t {
    INDEX_INTERIOR = 0x02,
    TABLE_INTERIOR = 0x05,
    INDEX_LEAF = 0x0a,
    TABLE_LEAF = 0x0d,
};

std::uint32_t bigEndian(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
    return value;
}

/// Reads a variable-length integer of the format from `at`, which must lie before `end`; returns the bytes
/// it took, or 0 where it runs past the end.
int readVarint(const std::uint8_t* at, const std::uint8_t* end, std::uint64_t& value) {
    // Each of the first eight bytes gives seven bits, its top bit saying that more follow, and the
    // ninth gives all eight, 64 in all. The bytes 0x81 0x00 give 1 << 7 | 0 = 128 and return 2.
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at + i >= end) return 0;
        if (i == 8) {
            value = value << 8 | at[i];
            return 9;
        }
        value = value << 7 | (at[i] & 0x7f);
        if ((at[i] & 0x80) == 0) return i + 1;
    }
    return 0;
}

/// The bytes of a value of this serial type, or nothing for the two types that the format keeps back.
std::optional<std::uint64_t> sizeOf(std::uint64_t type) {
    static constexpr std::array<std::uint64_t, 10> FIXED{0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < FIXED.size()) return FIXED[type];
    if (type < 12) return std::nullopt;
    // From 12 on, even types are blobs and odd ones texts: 18 is a blob of (18 - 12) / 2 = 3
    // bytes, 17 a text of (17 - 13) / 2 = 2.
    return (type - (type % 2 == 0 ? 12 : 13)) / 2;
}

// `at` must have `size` bytes left, and `size` must come from `sizeOf`, which has by then refused
// types 10 and 11; here they would pass for bytes.
StoredValue valueOf(std::uint64_t type, const std::uint8_t* at, std::uint64_t size) {
    switch (type) {
        case 0: return std::monostate{};
        case 7: {
            std::uint64_t bits = 0;
            for (std::uint64_t i = 0; i < size; ++i) bits = bits << 8 | at[i];
            return std::bit_cast<double>(bits);
        }
        case 8: return std::int64_t{0};
        case 9: return std::int64_t{1};
        default: break;
    }
    if (type < 7) {
        // Two's complement of `size` bytes, big-endian.
        std::uint64_t bits = at[0] & 0x80 ? ~std::uint64_t{0} : 0;
        for (std::uint64_t i = 0; i < size; ++i) bits = bits << 8 | at[i];
        return static_cast<std::int64_t>(bits);
    }
    return Bytes{std::string(reinterpret_cast<const char*>(at), size), type % 2 == 1};
}

}  // namespace

Pages::Pages(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    _bytes.assign(std::istreambuf_iterator<char>(stream), {});
    const Log log(file.string() + "-wal");
    if (!log.pages().empty()) {
        const std::size_t size = log.pageSize();
        // The last commit's page count rules the length: the file is cut, or filled with zeros,
        // and a page left all zero has type 0, which `parses` refuses.
        _bytes.resize(std::size_t{log.pagesAfterCommit()} * size, '\0');
        for (const auto& [page, image] : log.pages()) _bytes.replace((page - 1) * size, size, image);
        _frames = log.frames();
    }
    if (_bytes.size() < FILE_HEADER) return;
    const auto* header = reinterpret_cast<const std::uint8_t*>(_bytes.data());
    // Two bytes cannot hold 65536, so the format writes it as 1.
    const std::size_t stated = bigEndian(header + 16, 2) == 1 ? LARGEST_PAGE : bigEndian(header + 16, 2);
    const std::size_t reserved = header[20];
    // The size is checked before the reserved bytes, at most 255, are subtracted, so the
    // difference cannot wrap here. A page of 512 bytes may keep back 32 at most, which leaves 480.
    const bool plausible = _bytes.starts_with(MAGIC) && std::has_single_bit(stated) &&
                           stated >= SMALLEST_PAGE && stated <= LARGEST_PAGE &&
                           stated - reserved >= LEAST_USABLE && _bytes.size() >= stated;
    const Geometry statedGeometry{stated, stated - reserved};
    const Geometry chosen = chooseGeometry(plausible ? std::optional(statedGeometry) : std::nullopt);
    _pageSize = chosen.pageSize;
    _usable = chosen.usable;
    _headerIsWhole =
        plausible && chosen.pageSize == statedGeometry.pageSize && chosen.usable == statedGeometry.usable;
    if (_headerIsWhole) {
        const std::uint32_t encoding = bigEndian(header + 56, 4);
        if (encoding >= 1 && encoding <= 3) _encoding = static_cast<int>(encoding);
    }
}

// A page size smaller than the file's splits its pages, whose cells then seem to lie beyond their ends; a
// larger one misses every other page; too many bytes kept back at the end of a page cut the rows that reach
// it. So the page size and the bytes kept back that the header states are taken only where no others find
// more pages, or as many pages and more rows whole: one damaged byte of the header would otherwise cost
// every row of the file. (Rows alone would not do: a page size twice the file's reads the rows of every
// other page, and passes cells whose damaged places lie beyond the true end of their page.) Files that have
// no header left keep no bytes back, as ours do, and are in UTF-8.
Pages::Geometry Pages::chooseGeometry(std::optional<Geometry> stated) {
    std::vector<Geometry> candidates;
    if (stated) candidates.push_back(*stated);
    // A size is tried where the file holds at least two pages of it, as the counts below leave out
    // page 1.
    for (std::size_t size = SMALLEST_PAGE; size <= LARGEST_PAGE && _bytes.size() >= 2 * size; size *= 2) {
        candidates.push_back({size, size});
        if (stated && stated->pageSize != stated->usable &&
            size - (stated->pageSize - stated->usable) >= LEAST_USABLE)
            candidates.push_back({size, size - (stated->pageSize - stated->usable)});
    }
    // The rows are read only of the sizes that find the most pages.
    std::vector<std::size_t> pages;
    // The counting methods take the geometry from the members, so each candidate is set there in
    // turn; the constructor then overwrites them with the winner.
    for (const Geometry& candidate : candidates) {
        _pageSize = candidate.pageSize;
        _usable = candidate.usable;
        pages.push_back(parsingPages());
    }
    const std::size_t most = pages.empty() ? 0 : std::ranges::max(pages);
    Geometry best{};
    std::size_t mostRows = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (pages[i] != most) continue;
        _pageSize = candidates[i].pageSize;
        _usable = candidates[i].usable;
        const std::size_t rows = wholeRows();
        // The first candidate with the most pages is taken even without rows, and later ones need
        // strictly more, so the stated geometry, listed first, wins a tie. With no candidates the
        // page size stays 0 and no page is read.
        if (rows > mostRows || best.pageSize == 0) {
            mostRows = rows;
            best = candidates[i];
        }
    }
    return best;
}

std::size_t Pages::parsingPages() const {
    std::size_t pages = 0;
    Header header;
    for (std::uint32_t page = 2; page <= pageCount(); ++page) pages += parses(page, header) ? 1 : 0;
    return pages;
}

std::size_t Pages::wholeRows() const {
    std::size_t rows = 0;
    Header header;
    for (std::uint32_t page = 2; page <= pageCount(); ++page) {
        if (!parses(page, header) || header.type != TABLE_LEAF) continue;
        for (int cell = 0; cell < header.cells; ++cell) {
            StoredRow row;
            rows += readRow(page, cellAt(page, header, cell), row) ? 1 : 0;
        }
    }
    return rows;
}

// A part of a page at the end is not counted, and a page size of 0 gives no pages, which leaves
// the loops over them empty.
std::uint32_t Pages::pageCount() const {
    return _pageSize == 0 ? 0 : static_cast<std::uint32_t>(_bytes.size() / _pageSize);
}

// Checks nothing: `page` must lie from 1 to `pageCount()`, so a number taken from the file has to
// be tested first.
const std::uint8_t* Pages::pageAt(std::uint32_t page) const {
    return reinterpret_cast<const std::uint8_t*>(_bytes.data()) + (page - 1) * _pageSize;
}

bool Pages::parses(std::uint32_t page, Header& header) const {
    if (page < 1 || page > pageCount()) return false;
    const std::uint8_t* data = pageAt(page);
    header.start = page == 1 ? FILE_HEADER : 0;
    header.type = data[header.start];
    switch (header.type) {
        case INDEX_LEAF:
        case TABLE_LEAF: header.size = 8; break;
        case INDEX_INTERIOR:
        case TABLE_INTERIOR: header.size = 12; break;
        default: return false;
    }
    header.cells = static_cast<int>(bigEndian(data + header.start + 3, 2));
    // The cell pointers must fit in the page before `cellAt` may read them, and cells must start
    // beyond them. On page 1 a leaf with 10 cells has its pointers end at 100 + 8 + 20 = 128.
    const std::size_t pointersEnd = header.start + header.size + 2 * static_cast<std::size_t>(header.cells);
    if (pointersEnd > _usable) return false;
    for (int cell = 0; cell < header.cells; ++cell) {
        const std::size_t at = cellAt(page, header, cell);
        if (at < pointersEnd || at >= _usable) return false;
    }
    return true;
}

// Cell offsets count from the start of the page, on page 1 as well, so `header.start` helps to
// find the pointer but is not added to the result.
std::size_t Pages::cellAt(std::uint32_t page, const Header& header, int cell) const {
    return bigEndian(pageAt(page) + header.start + header.size + 2 * static_cast<std::size_t>(cell), 2);
}

// Decodes the table leaf's cell at `at`: the payload's size, the row id, then a record whose
// header lists the types of the values after it. On false, `row` may be partly filled and must be
// thrown away.
bool Pages::readRow(std::uint32_t page, std::size_t at, StoredRow& row) const {
    const std::uint8_t* data = pageAt(page);
    const std::uint8_t* end = data + _usable;
    const std::uint8_t* cursor = data + at;
    std::uint64_t payloadSize = 0;
    std::uint64_t id = 0;
    int taken = readVarint(cursor, end, payloadSize);
    if (taken == 0) return false;
    cursor += taken;
    taken = readVarint(cursor, end, id);
    if (taken == 0) return false;
    cursor += taken;
    row.id = static_cast<std::int64_t>(id);

    std::string payload;
    if (!readPayload(page, static_cast<std::size_t>(cursor - data), payloadSize, payload)) return false;
    const auto* record = reinterpret_cast<const std::uint8_t*>(payload.data());
    const std::uint8_t* recordEnd = record + payload.size();
    std::uint64_t headerSize = 0;
    taken = readVarint(record, recordEnd, headerSize);
    // The record header's size counts its own varint, so it cannot be less than the bytes just
    // taken.
    if (taken == 0 || headerSize < static_cast<std::uint64_t>(taken) || headerSize > payload.size()) {
        return false;
    }
    const std::uint8_t* types = record + taken;
    const std::uint8_t* typesEnd = record + headerSize;
    const std::uint8_t* content = typesEnd;
    row.values.clear();
    while (types < typesEnd) {
        std::uint64_t type = 0;
        taken = readVarint(types, typesEnd, type);
        if (taken == 0) return false;
        types += taken;
        const auto size = sizeOf(type);
        // Comparing with the bytes left, before `content` moves, keeps a huge stated size from
        // sending it past the payload.
        if (!size || *size > static_cast<std::uint64_t>(recordEnd - content)) return false;
        row.values.push_back(valueOf(type, content, *size));
        content += *size;
    }
    // A whole record fills its payload exactly.
    return content == recordEnd;
}

bool Pages::readPayload(std::uint32_t page, std::size_t at, std::uint64_t size, std::string& payload) const {
    const std::uint8_t* data = pageAt(page);
    const std::uint64_t most = _usable - 35;
    std::uint64_t local = size;
    if (size > most) {
        // With 4096 usable bytes, `most` is 4061 and `least` 489. A payload of 5000 keeps 489 +
        // 4511 % 4092 = 908 bytes here and fills one overflow page with the other 4092. One of
        // 4100 comes to 4100, over `most`, and so keeps 489.
        const std::uint64_t least = (_usable - 12) * 32 / 255 - 23;
        local = least + (size - least) % (_usable - 4);
        if (local > most) local = least;
    }
    const bool overflows = local < size;
    if (at + local + (overflows ? 4 : 0) > _usable) return false;
    payload.assign(reinterpret_cast<const char*>(data + at), local);
    if (!overflows) return true;

    std::uint32_t next = bigEndian(data + at + local, 4);
    // An overflow page holds the next page's number in 4 bytes and then content. The page count
    // bounds the chain, so one that circles ends; a 0 before the payload is full means that the
    // row is cut short.
    for (std::uint32_t pages = 0; payload.size() < size; ++pages) {
        if (next < 2 || next > pageCount() || pages >= pageCount()) return false;
        const std::uint8_t* overflow = pageAt(next);
        const std::size_t part = std::min<std::uint64_t>(size - payload.size(), _usable - 4);
        payload.append(reinterpret_cast<const char*>(overflow + 4), part);
        next = bigEndian(overflow, 4);
    }
    // The last page of a chain ends it.
    return next == 0;
}

std::vector<std::uint32_t> Pages::freePages() const {
    std::vector<std::uint32_t> free;
    // Where the header does not hold, neither is its pointer to the list used: no page counts as
    // free, and `leaves` may then return rows from freed pages.
    if (!_headerIsWhole) return free;
    std::uint32_t trunk = bigEndian(pageAt(1) + 32, 4);
    // A trunk page holds the next trunk, a count and then page numbers, 4 bytes each, so 4096
    // usable bytes have room for 1022. The stated count is clamped to this, or a damaged one would
    // read past the page.
    const std::size_t mostLeaves = _usable / 4 - 2;
    for (std::uint32_t trunks = 0; trunk >= 2 && trunk <= pageCount() && trunks < pageCount(); ++trunks) {
        const std::uint8_t* data = pageAt(trunk);
        free.push_back(trunk);
        const std::size_t leaves = std::min<std::size_t>(bigEndian(data + 4, 4), mostLeaves);
        for (std::size_t leaf = 0; leaf < leaves; ++leaf) free.push_back(bigEndian(data + 8 + 4 * leaf, 4));
        trunk = bigEndian(data, 4);
    }
    return free;
}

std::vector<Leaf> Pages::leaves() const {
    std::vector<Leaf> leaves;
    const std::vector<std::uint32_t> freeList = freePages();
    const std::set<std::uint32_t> free(freeList.begin(), freeList.end());
    Header header;
    for (std::uint32_t page = 1; page <= pageCount(); ++page) {
        if (free.contains(page) || !parses(page, header) || header.type != TABLE_LEAF) continue;
        const auto frame = _frames.find(page);
        Leaf leaf{.page = page, .frame = frame == _frames.end() ? 0 : frame->second};
        for (int cell = 0; cell < header.cells; ++cell) {
            StoredRow row;
            // A damaged cell costs just its own row; the others on the page are still kept.
            if (readRow(page, cellAt(page, header, cell), row)) leaf.rows.push_back(std::move(row));
        }
        if (!leaf.rows.empty()) leaves.push_back(std::move(leaf));
    }
    return leaves;
}

void Pages::claim(std::uint32_t root, const std::string& table,
                  std::map<std::uint32_t, std::string>& owners) const {
    std::vector<std::uint32_t> pending{root};
    std::set<std::uint32_t> seen;
    Header header;
    while (!pending.empty()) {
        const std::uint32_t page = pending.back();
        pending.pop_back();
        // A page seen before is skipped, so a tree that circles ends, and a page that does not
        // parse costs just the branch below it.
        if (!seen.insert(page).second || !parses(page, header)) continue;
        if (header.type == TABLE_LEAF) {
            // The first claim stands: `owners` claims the schema's pages first, so a damaged page
            // number cannot hand them to another table.
            owners.try_emplace(page, table);
        } else if (header.type == TABLE_INTERIOR) {
            const std::uint8_t* data = pageAt(page);
            for (int cell = 0; cell < header.cells; ++cell) {
                pending.push_back(bigEndian(data + cellAt(page, header, cell), 4));
            }
            // The child to the right of the last key stands in the page's header, not in a cell;
            // without it that branch would go unclaimed.
            pending.push_back(bigEndian(data + header.start + 8, 4));
        }
    }
}

std::map<std::uint32_t, std::string> Pages::owners() const {
    std::map<std::uint32_t, std::string> owners;
    if (pageCount() == 0) return owners;
    claim(1, "sqlite_schema", owners);
    // The roots are gathered before they are claimed, since `claim` adds to the map being walked,
    // and the added pages would be read as part of the schema.
    std::vector<std::pair<std::uint32_t, std::string>> roots;
    for (const auto& [page, table] : owners) {
        Header header;
        if (!parses(page, header)) continue;
        for (int cell = 0; cell < header.cells; ++cell) {
            StoredRow row;
            if (!readRow(page, cellAt(page, header, cell), row) || row.values.size() < 4) continue;
            const auto* type = std::get_if<Bytes>(&row.values[0]);
            const auto* name = std::get_if<Bytes>(&row.values[1]);
            const auto* rootPage = std::get_if<std::int64_t>(&row.values[3]);
            // The names are compared as the tables were made, in UTF-8.
            if (_encoding == 1 && type && name && rootPage && type->bytes == "table" && *rootPage > 1 &&
                *rootPage <= pageCount()) {
                roots.emplace_back(static_cast<std::uint32_t>(*rootPage), name->bytes);
            }
        }
    }
    for (const auto& [root, table] : roots) claim(root, table, owners);
    return owners;
}

}  // namespace velko::storage
