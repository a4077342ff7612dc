/*
 * Decides whether a job may be skipped, by comparing a stored fingerprint with a new one and
 * checking that its files still exist. The fingerprint covers the job's inputs and the present
 * text of the library definitions it borrowed last time. Entries are loaded from a JSON file in
 * the baked folder, changed in memory, and reach the disk only through save(). The class does no
 * locking, so callers must keep changes from overlapping.
 */
#include "bake/Ledger.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace velko::bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Products, files, pictures, borrowed)

namespace {

// The leading dot hides the file from filesIn, so deleteAllBut does not remove it.
constexpr auto LEDGER_FILE = ".ledger.json";

std::string digest(const std::string& content) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(content.data()),
                       content.size(), nullptr, 0);
    // Two hex digits for each byte, and one more place for the terminating null.
    std::array<char, 2 * hash.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

void deleteAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    for (const auto& file : filesIn(folder)) {
        if (!kept.contains(file)) fs::remove(file);
    }
    for (const auto& inner : foldersIn(folder)) {
        // Inner folders are emptied first, so that a folder left with nothing in it can go as
        // well.
        deleteAllBut(inner, kept);
        if (fs::is_empty(inner)) fs::remove(inner);
    }
}

}  // namespace

Ledger::Ledger(fs::path baked, Lookup definitionOf)
    : _baked(std::move(baked)), _definitionOf(std::move(definitionOf)) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    if (!fs::exists(_baked / LEDGER_FILE)) return;
    try {
        const auto stored = nlohmann::json::parse(readFile(_baked / LEDGER_FILE));
        // An entry that lacks a field throws a JSON exception, and is treated like a file that
        // does not parse.
        for (const auto& [id, entry] : stored.items()) {
            _entries[id] = {entry.at("folder"), entry.at("fingerprint"), entry.at("products")};
        }
    } catch (const nlohmann::json::exception&) {
        _entries.clear();  // A damaged ledger only costs a full bake.
    }
}

bool Ledger::isCurrent(const Job& job) const {
    const auto found = _entries.find(job.id());
    if (found == _entries.end()) return false;
    const Entry& entry = found->second;
    const auto exists = [&](const std::string& file) { return fs::exists(job.folder.baked / file); };
    // What a job borrows is known only once it has run, so the list from its last run is used.
    // That is enough: while the inputs and those definitions are unchanged, the fingerprint is
    // too.
    return entry.fingerprint == fingerprint(job, entry.products) &&
           std::ranges::all_of(entry.products.files, exists);
}

void Ledger::record(const Job& job, Products products) {
    // Braced values are evaluated from left to right, so the fingerprint is taken before
    // `products` is moved away.
    _entries[job.id()] = {job.folder.name, fingerprint(job, products), std::move(products)};
}

void Ledger::sweep(const Jobs& jobs, const std::set<std::string>& sparedFolders) {
    std::set<std::string> ids;
    for (const Job& job : jobs) ids.insert(job.id());
    std::erase_if(_entries, [&](const auto& entry) {
        // Spared games have no jobs in this run; without this test, baking one game would delete
        // the files of the others.
        return !ids.contains(entry.first) && !sparedFolders.contains(entry.second.folder);
    });

    std::set<fs::path> made;
    for (const auto& [id, entry] : _entries) {
        for (const auto& file : entry.products.files) made.insert(_baked / entry.folder / file);
    }
    deleteAllBut(_baked, made);
}

void Ledger::save() const {
    auto stored = nlohmann::json::object();
    for (const auto& [id, entry] : _entries) {
        stored[id] = {
            {"folder", entry.folder}, {"fingerprint", entry.fingerprint}, {"products", entry.products}};
    }
    writeFile(_baked / LEDGER_FILE, stored.dump());
}

std::string Ledger::fingerprint(const Job& job, const Products& products) const {
    std::string content = job.inputs;
    for (const auto& reference : products.borrowed) content += _definitionOf(reference);
    return digest(content);
}

}  // namespace velko::bake
