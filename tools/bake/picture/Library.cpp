/*
 * Loads the library's sheets and the clip art packages, each under a prefix, and turns references
 * into elements and back. resolve and textOf both look names up through find, but resolve throws
 * when there is nothing and textOf gives an empty text. Elements point to the sheets held here, so
 * they must not outlive the library.
 */
#include "bake/picture/Library.h"

#include "bake/Text.h"

namespace velko::bake {

Library::Library(const fs::path& project) {
    for (const auto& file : filesIn(project / ASSETS_FOLDER / LIBRARY_FOLDER, ".svg")) {
        // Built in place in the map, whose entries do not move, so pointers to a sheet stay valid.
        _sheets.try_emplace(file.stem(), file);
    }
    for (const auto& package : foldersIn(project / "node_modules/@iconify-json")) {
        _clipArt.try_emplace(package.filename(), package / "icons.json");
        _clipArtVersion += readFile(package / "package.json");
    }
}

Element Library::resolve(const std::string& reference, const Sheet& from) const {
    // An id is looked up in the referring sheet alone, with no fallback to the library.
    if (reference.starts_with('#')) {
        if (const auto node = from.find(reference.substr(1))) return {&from, node};
    } else if (const auto element = find(reference)) {
        return *element;
    }
    throw std::invalid_argument("there is no " + inQuotes(reference));
}

std::optional<std::string> Library::referenceTo(const Element& element) const {
    for (const auto& [prefix, sheet] : _sheets) {
        // Compared by address: the element must come from the very sheet held here, not from an
        // equal one.
        if (&sheet == element.sheet) return prefix + ":" + element.node.attribute("id").value();
    }
    return std::nullopt;
}

std::optional<std::string> Library::clipArtNamed(const Element& element) const {
    for (const auto& [prefix, package] : _clipArt) {
        if (const auto name = package.nameOf(element)) return prefix + ":" + *name;
    }
    return std::nullopt;
}

std::string Library::textOf(const std::string& reference) const {
    const auto element = find(reference);
    return element ? toXml(element->node) : "";
}

std::vector<std::string> Library::searchClipArt(const std::string& word) const {
    const auto colon = word.find(':');
    std::vector<std::string> references;
    for (const auto& [prefix, package] : _clipArt) {
        // "noto:ball" searches for "ball" in noto alone; without a colon every package is
        // searched.
        if (colon != word.npos && word.substr(0, colon) != prefix) continue;
        for (const auto& name : package.search(colon == word.npos ? word : word.substr(colon + 1))) {
            references.push_back(std::string(prefix).append(":").append(name));
        }
    }
    return references;
}

std::optional<Element> Library::find(const std::string& reference) const {
    const auto parts = split(reference, ":");
    if (parts.size() != 2) return std::nullopt;
    // Clip art goes first: a sheet with the same prefix is not tried, even if the package lacks
    // the name.
    if (const auto package = _clipArt.find(parts[0]); package != _clipArt.end())
        return package->second.find(parts[1]);
    if (const auto sheet = _sheets.find(parts[0]); sheet != _sheets.end()) {
        if (const auto node = sheet->second.find(parts[1])) return Element{&sheet->second, node};
    }
    return std::nullopt;
}

}  // namespace velko::bake
