/*
 * Holds pending writes in memory and mirrors them as a JSON list in the first place that accepts
 * it. append() and clear() change the memory alone, so keep() has to follow before the disk
 * agrees. load() reads each possible place and adds what it finds to the list. The _keptWhole flag
 * ties these together: a change drops it, a file written or read sets it, and while it is set
 * keep() has nothing to write.
 */
#include "app/controller/WriteJournal.h"

#include <cstdio>
#include <iostream>
#include <ranges>

#include <nlohmann/json.hpp>

#include "app/model/JsonForms.h"
#include "app/util/Files.h"
#include "engine/assets/DataError.h"
#include "storage/SetAside.h"
#include "text/Utf8.h"

namespace velko {
namespace {

namespace fs = std::filesystem;
using records::Write;
using Value = storage::Database::Value;

/// Of the 64-bit FNV-1a hash, which names the file of what waits in a spare folder.
constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

nlohmann::json jsonOf(const Write& write) {
    nlohmann::json row = nlohmann::json::object();
    for (const auto& parameter : records::parametersOf(write)) {
        // Each value keeps its own JSON type, which is what valueOf() goes by on the way back: 2.0
        // is written as a float and returns as a double, 2 returns as an integer.
        std::visit([&row, &name = parameter.first](const auto& held) { row[name] = held; }, parameter.second);
    }
    return {{"kind", records::nameOf(write)}, {"row", row}};
}

Value valueOf(const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // Booleans, arrays and objects end here, and load() then sets the whole file aside.
    throw DataError("a value of no column's type");
}

Write writeOf(const nlohmann::json& item) {
    storage::Database::Parameters values;
    if (item.contains("sql")) {
        // The form kept before: a statement's text and its parameters as pairs.
        const auto kind = records::kindOfStatement(item.at("sql").get<std::string>());
        // The stored text serves only to look up the kind; the write is rebuilt from that kind and
        // the values.
        if (!kind) throw DataError("an unknown write");
        for (const auto& parameter : item.at("parameters"))
            values.emplace_back(parameter.at(0).get<std::string>(), valueOf(parameter.at(1)));
        return records::writeOf(*kind, values);
    }
    for (const auto& [name, value] : item.at("row").items()) values.emplace_back(name, valueOf(value));
    return records::writeOf(item.at("kind").get<std::string>(), values);
}

}  // namespace

WriteJournal::WriteJournal(const fs::path& records)
    : _records(records), _file(records.string() + ".waiting") {}

// Named after the storage folder, so that the spare folders serve every one.
std::vector<fs::path> WriteJournal::files() const {
    // Hashes the normalized absolute path, so "/a/./b" and "/a/b" give one name. The bytes are
    // taken as unsigned because a negative char would be sign-extended and change the upper bits
    // of the hash.
    std::uint64_t hash = FNV_OFFSET;
    for (const unsigned char c : fs::absolute(_records.parent_path()).lexically_normal().string())
        hash = (hash ^ c) * FNV_PRIME;
    // The name takes 17 characters, 16 hex digits and the terminator, 34 in all.
    char name[48];
    std::snprintf(name, sizeof name, "Marlo.db.waiting-%016llx", static_cast<unsigned long long>(hash));
    std::vector<fs::path> files{_file};
    for (const auto& folder : spareFolders()) files.push_back(folder / name);
    return files;
}

void WriteJournal::append(std::vector<Write> writes) {
    std::ranges::move(writes, std::back_inserter(_writes));
    _keptWhole = false;
}

void WriteJournal::clear() {
    _writes.clear();
    _keptWhole = false;
}

bool WriteJournal::keep() {
    const auto places = files();
    std::error_code error;
    if (_writes.empty()) {
        _keptWhole = false;
        for (const auto& place : places | std::views::drop(1)) fs::remove(place, error);
        fs::remove(_file, error);
        // Removing a file that does not exist is no error, so an empty journal that was never kept
        // still reports success.
        return !error;
    }
    if (_keptWhole) return true;
    nlohmann::json list = nlohmann::json::array();
    for (const Write& write : _writes) list.push_back(jsonOf(write));
    const std::string text = jsonText(list);
    for (const auto& place : places) {
        if (place != _file && !makePrivateFolder(place.parent_path())) continue;
        if (!replaceFile(place, text)) continue;
        // The others hold older lists, whose writes this one holds too.
        for (const auto& other : places) {
            // Since load() reads every place, a list left behind here would have its writes loaded
            // a second time.
            if (other != place) fs::remove(other, error);
        }
        if (place != _file) std::clog << "velkoqz: what waits is kept in " << place.string() << '\n';
        _keptWhole = true;
        return true;
    }
    std::clog << "velkoqz: cannot write " << _file.string() << " nor keep it elsewhere\n";
    return false;
}

void WriteJournal::load() {
    for (const auto& place : files()) {
        std::error_code absent;
        if (!fs::exists(place, absent)) continue;
        std::vector<Write> loaded;
        try {
            // Items gather in a list of their own first, so if the third is bad, the two before it
            // do not reach _writes either.
            for (const auto& item : nlohmann::json::parse(readFile(place))) loaded.push_back(writeOf(item));
        } catch (const std::exception& error) {
            std::clog << "velkoqz: " << place.string() << " cannot be read: " << text::printable(error.what())
                      << '\n';
            storage::setAside(place);
            continue;
        }
        std::clog << "velkoqz: " << loaded.size() << " writes waited in " << place.string() << '\n';
        std::ranges::move(loaded, std::back_inserter(_writes));
        _keptWhole = true;
    }
}

}  // namespace velko
