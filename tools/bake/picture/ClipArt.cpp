/*
 * Reads a JSON package of icons on first use and hands out each picture as an SVG symbol. load
 * fills the sources and aliases, find turns a source into a sheet when its name is first asked
 * for, and nameOf leads from such a sheet back to its name. The elements point into the stored
 * sheets, so they must not outlive the ClipArt.
 */
#include "bake/picture/ClipArt.h"

#include <nlohmann/json.hpp>

#include "bake/Text.h"

namespace velko::bake {
namespace {

/// The fill is spelt out so that shapes which are black by default follow colour changes too.
std::string sheetText(const nlohmann::json& icon, const nlohmann::json& package) {
    std::string viewBox;
    for (const char* side : {"left", "top", "width", "height"}) {
        // An icon's own value goes before the package's, and that before 0.
        viewBox += toText(icon.value(side, package.value(side, 0.0))) + " ";
    }
    return R"(<svg><symbol overflow="hidden" fill="#000" viewBox=")" + viewBox + "\">" +
           icon.at("body").get<std::string>() + "</symbol></svg>";
}

}  // namespace

std::optional<Element> ClipArt::find(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    load();
    const auto alias = _aliases.find(name);
    const auto source = _sources.find(alias == _aliases.end() ? name : alias->second);
    if (source == _sources.end()) return std::nullopt;
    // A map does not move its entries, so the address stays good as more are added. The key is the
    // name asked for, so an alias and its parent get separate sheets.
    const Sheet& sheet = _sheets.try_emplace(name, _file / name, source->second).first->second;
    return Element{&sheet, sheet.root().first_child()};
}

std::optional<std::string> ClipArt::nameOf(const Element& element) const {
    const std::scoped_lock lock(_mutex);
    for (const auto& [name, sheet] : _sheets) {
        if (&sheet != element.sheet) continue;
        const auto alias = _aliases.find(name);
        return alias == _aliases.end() ? name : alias->second;
    }
    return std::nullopt;
}

std::vector<std::string> ClipArt::search(const std::string& word) const {
    const std::scoped_lock lock(_mutex);
    load();
    std::vector<std::string> names;
    for (const auto& [name, source] : _sources) {
        if (name.find(word) != name.npos) names.push_back(name);
    }
    return names;
}

// The caller must hold the mutex, which cannot be locked twice by one thread.
void ClipArt::load() const {
    if (!_sources.empty()) return;
    const auto package = nlohmann::json::parse(readFile(_file));
    for (const auto& [name, icon] : package.at("icons").items()) _sources[name] = sheetText(icon, package);
    const auto aliases = package.value("aliases", nlohmann::json::object());
    for (const auto& [name, alias] : aliases.items()) {
        // An alias with fields beyond its parent asks for more than another name, and is not
        // recorded.
        const bool onlyRenames = alias.size() == 1;
        if (onlyRenames) _aliases[name] = alias.at("parent");
    }
}

}  // namespace velko::bake
