/*
 * Indexes a sheet's elements by id once, when it is made; later lookups only read that map.
 */
#include "bake/picture/Sheet.h"

#include "bake/Text.h"

namespace velko::bake {

Sheet::Sheet(fs::path path, std::string text) : XmlFile(std::move(path), std::move(text)) {
    index(root());
}

pugi::xml_node Sheet::find(const std::string& id) const {
    const auto found = _elements.find(id);
    return found == _elements.end() ? pugi::xml_node() : found->second;
}

void Sheet::index(pugi::xml_node parent) {
    for (const auto node : parent.children()) {
        if (node.name() == std::string_view("style"))
            throw errorAt(node, "use attributes in place of <style>");
        // An element without an id is left out, but its children are still indexed. An id must be
        // unique in the whole sheet.
        if (const auto id = node.attribute("id"); id && !_elements.emplace(id.value(), node).second) {
            throw errorAt(node, inQuotes(id.value()) + " is defined twice");
        }
        index(node);
    }
}

}  // namespace velko::bake
