/*
 * Reads the scene data into position tables and checks it while loading, so bad rows, missing
 * variants and missing scenes throw before a table can be used. The name helpers build the same
 * keys that the rows carry, and pieces and their variants are worked out from those keys on each
 * call, not stored separately.
 */
#include "SceneTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/assets/DataError.h"

namespace velko::differences {
namespace {

int toInt(std::string_view digits, std::string_view context) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that is no digit, so the end must be compared too: "4x"
    // would otherwise pass as 4.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        throw DataError("differences: \"" + std::string(context) + "\" holds no whole number");
    }
    return value;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

int pieceNumber(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos)
        throw DataError("differences: no number in " + std::string(name));
    // In "clip4_2" the underscore is at index 5, past the four-letter prefix, so "4" is read. In
    // "clip_4" it is at index 4, and the text after it is read instead.
    if (startsWith(name, TARGET_PREFIX) && underscore > TARGET_PREFIX.size()) {
        return toInt(name.substr(TARGET_PREFIX.size(), underscore - TARGET_PREFIX.size()), name);
    }
    return toInt(name.substr(underscore + 1), name);
}

std::string baseName(int piece) {
    return std::string(BASE_PREFIX) + "_" + std::to_string(piece);
}

std::string variantName(int piece, int variant) {
    return std::string(TARGET_PREFIX) + std::to_string(piece) + "_" + std::to_string(variant);
}

std::string textureName(std::string_view scene, std::string_view picture) {
    return std::string(scene) + "_" + std::string(picture);
}

std::vector<std::string> sceneNames(std::string_view candidates) {
    // Starts with one empty name so that back() is valid from the first character.
    std::vector<std::string> names{""};
    for (const char c : candidates) {
        if (c == ',') {
            names.emplace_back();
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            names.back() += c;
        }
    }
    // Doubled or trailing commas leave empty names behind: "a,,b," gives just "a" and "b".
    std::erase(names, "");
    return names;
}

SceneTable::SceneTable(XmlNode asset) : _name(asset.attribute("name")) {
    if (_name.empty()) throw DataError("differences: an Asset without a name");
    for (const XmlNode& row : asset.children("SubTexture")) {
        const std::string picture = row.attribute("name");
        const bool known =
            startsWith(picture, std::string(BASE_PREFIX) + "_") || startsWith(picture, TARGET_PREFIX);
        if (!known) throw DataError("differences: " + _name + " has a row for " + picture);
        // Called only for its exception, which rejects a name without a readable number.
        pieceNumber(picture);
        const Point at{static_cast<double>(toInt(row.attribute("left"), picture + " left")),
                       static_cast<double>(toInt(row.attribute("top"), picture + " top"))};
        if (!_positions.emplace(picture, at).second) {
            throw DataError("differences: " + _name + " has two rows for " + picture);
        }
    }
    const std::vector<int> numbers = pieces();
    if (std::ssize(numbers) < MIN_PIECES) throw DataError("differences: " + _name + " has too few pieces");
    for (const int piece : numbers) {
        if (variantCount(piece) == 0) {
            throw DataError("differences: " + _name + " has no variant of " + baseName(piece));
        }
    }
}

Point SceneTable::positionOf(std::string_view picture) const {
    const auto row = _positions.find(picture);
    if (row == _positions.end())
        throw DataError("differences: " + _name + " has no row for " + std::string(picture));
    return row->second;
}

std::vector<int> SceneTable::pieces() const {
    std::vector<int> numbers;
    for (const auto& [picture, at] : _positions) {
        if (startsWith(picture, BASE_PREFIX)) numbers.push_back(pieceNumber(picture));
    }
    // The map orders names as text, with "base_10" before "base_2", so the numbers need their own
    // sort.
    std::ranges::sort(numbers);
    return numbers;
}

int SceneTable::variantCount(int piece) const {
    // The closing underscore keeps piece 1 from counting "clip10_1" as its own.
    const std::string prefix = std::string(TARGET_PREFIX) + std::to_string(piece) + "_";
    return static_cast<int>(std::ranges::count_if(
        _positions, [&prefix](const auto& row) { return startsWith(row.first, prefix); }));
}

SceneTables::SceneTables(XmlNode data) : _names(sceneNames(data.text("candidates"))) {
    if (_names.empty()) throw DataError("differences: no scene among the candidates");
    for (const XmlNode& asset : data.children("Asset")) _tables.emplace_back(asset);
    // The lookup's result is dropped; it throws here if a candidate has no table. An Asset that no
    // candidate names is still loaded and checked.
    for (const std::string& name : _names) at(name);
}

const SceneTable& SceneTables::at(std::string_view scene) const {
    // If two tables share a name, the first one in the data wins. The returned reference points
    // into this object and must not outlive it.
    const auto table = std::ranges::find(_tables, scene, &SceneTable::name);
    if (table == _tables.end()) throw DataError("differences: no Asset for the scene " + std::string(scene));
    return *table;
}

}  // namespace velko::differences
