#pragma once

#include <map>

#include "bake/XmlFile.h"

namespace velko::bake {

/// An SVG source whose elements can be found by id.
class Sheet : public XmlFile {
public:
    explicit Sheet(const fs::path& path) : Sheet(path, readFile(path)) {}
    Sheet(fs::path path, std::string text);

    /// A null node if there is none.
    pugi::xml_node find(const std::string& id) const;

private:
    void index(pugi::xml_node parent);

    std::map<std::string, pugi::xml_node> _elements;
};

/// An element, with the sheet in which its own references are looked up.
struct Element {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;

    bool is(std::string_view tag) const { return tag == node.name(); }

    /// Runs `work`, and turns a std::invalid_argument from it into an error at this element's line.
    auto blame(const auto& work) const {
        try {
            return work();
        } catch (const std::invalid_argument& fault) {
            throw sheet->errorAt(node, fault.what());
        }
    }
};

}  // namespace velko::bake
