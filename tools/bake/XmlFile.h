#pragma once

#include <pugixml.hpp>

#include "bake/BakeError.h"
#include "bake/Files.h"

namespace velko::bake {

/// A parsed XML source that can tell on which line a node stands. Malformed text throws a BakeError.
class XmlFile {
public:
    explicit XmlFile(const fs::path& path) : XmlFile(path, readFile(path)) {}
    XmlFile(fs::path path, std::string text);

    const fs::path& path() const { return _path; }
    pugi::xml_node root() const { return _document.document_element(); }
    int lineOf(pugi::xml_node node) const;
    BakeError errorAt(pugi::xml_node node, const std::string& message) const;

private:
    fs::path _path;
    std::string _text;
    pugi::xml_document _document;
};

/// A node with all that is in it, as XML text; `format` takes pugixml's format flags.
std::string toXml(pugi::xml_node node, unsigned format = pugi::format_raw);

/// Gives an attribute a value, whether or not the element had it.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace velko::bake
