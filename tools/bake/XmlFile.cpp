/*
 * Parses XML and keeps its source text beside the tree, so that a node's byte offset can be turned
 * into a line number for errors; helpers write nodes and attributes back.
 */
#include "bake/XmlFile.h"

#include <sstream>

#include "bake/Text.h"

namespace velko::bake {

XmlFile::XmlFile(fs::path path, std::string text) : _path(std::move(path)), _text(std::move(text)) {
    // pugixml parses a copy of this buffer, so `_text` stays unchanged and the offsets still fit
    // it.
    const auto result = _document.load_buffer(_text.data(), _text.size());
    if (!result) throw BakeError(_path, lineAt(_text, result.offset), result.description());
}

int XmlFile::lineOf(pugi::xml_node node) const {
    return lineAt(_text, node.offset_debug());
}

BakeError XmlFile::errorAt(pugi::xml_node node, const std::string& message) const {
    return {_path, lineOf(node), message};
}

std::string toXml(pugi::xml_node node, unsigned format) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return std::move(text).str();
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value.c_str());
}

}  // namespace velko::bake
