#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velko::storage {

/// Bytes as a text or a blob holds them; a text is in the file's encoding.
struct Bytes {
    std::string bytes;
    bool text = false;
};
using StoredValue = std::variant<std::monostate, std::int64_t, double, Bytes>;

struct StoredRow {
    std::int64_t id = 0;
    std::vector<StoredValue> values;
};

/// The rows of one page of table rows.
struct Leaf {
    std::uint32_t page = 0;
    std::vector<StoredRow> rows;
    /// The frame of the file's log that the page was read from, counted from 1; 0 where it was read from the
    /// file itself. Of two images of a row, the one of the higher frame is the newer.
    std::uint32_t frame = 0;
};

/// An SQLite file read page by page, without the database engine, so that the rows on every page that is
/// whole can be read whatever became of the pages above it. The page size and the bytes kept back at the end
/// of each page are those with which the most rows read whole, so that a damaged header costs no row.
///
/// Where the file's log lies beside it (NAME-wal), each page is read as the log's newest whole commit left
/// it: a log damaged after a copy into the file that was cut short thus costs only the pages of its damaged
/// frames (see `Log`).
///
/// Written by hand because the SQLite of the systems we ship on (Debian 12's, 3.40) is built without
/// `sqlite_dbpage`, the virtual table that would give a file's raw pages, so that its own `.recover` stops
/// there with an error; and of a file of 2,000 plays whose list of tables misnames their table, `.dump` keeps
/// none, where this reader keeps every one.
class Pages {
public:
    /// Reads nothing from a file that cannot be read.
    explicit Pages(const std::filesystem::path& file);

    /// Every page of table rows but those that the file lists as free, with each of its rows that can be read
    /// whole. A row that runs on to a damaged or missing page is left out.
    std::vector<Leaf> leaves() const;
    /// The table of each page of rows that can be reached from the table's first page, by the file's own list
    /// of tables, where that can still be read.
    std::map<std::uint32_t, std::string> owners() const;
    /// SQLITE_UTF8, SQLITE_UTF16LE or SQLITE_UTF16BE.
    int encoding() const { return _encoding; }
    /// Whether the file's header states the page size and the bytes kept back with which its pages read, so
    /// that the database engine can be trusted to read the file's tree.
    bool headerHolds() const { return _headerIsWhole; }
    /// The file's bytes, with the pages of its log.
    const std::string& image() const { return _bytes; }

private:
    struct Header {
        std::size_t start = 0;  ///< 100 on the first page, after the file's header
        std::uint8_t type = 0;
        int cells = 0;
        std::size_t size = 0;  ///< 8 on a leaf, 12 on an interior page
    };

    struct Geometry {
        std::size_t pageSize = 0;
        std::size_t usable = 0;  ///< the page size less the bytes kept back at its end
    };

    Geometry chooseGeometry(std::optional<Geometry> stated);
    /// With the current geometry: the pages but the first that parse, and the rows on them that read whole.
    std::size_t parsingPages() const;
    std::size_t wholeRows() const;
    bool parses(std::uint32_t page, Header& header) const;
    std::size_t cellAt(std::uint32_t page, const Header& header, int cell) const;
    bool readRow(std::uint32_t page, std::size_t at, StoredRow& row) const;
    bool readPayload(std::uint32_t page, std::size_t at, std::uint64_t size, std::string& payload) const;
    /// The pages of a table's tree from its first page, each leaf given to `table`.
    void claim(std::uint32_t root, const std::string& table,
               std::map<std::uint32_t, std::string>& owners) const;
    std::vector<std::uint32_t> freePages() const;
    std::uint32_t pageCount() const;
    const std::uint8_t* pageAt(std::uint32_t page) const;

    std::string _bytes;
    std::map<std::uint32_t, std::uint32_t> _frames;
    std::size_t _pageSize = 0;
    std::size_t _usable = 0;
    bool _headerIsWhole = false;
    int _encoding = 1;
};

}  // namespace velko::storage
