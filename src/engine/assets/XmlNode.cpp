/*
 * Keeps one raw pugixml pointer and wraps it in a fresh `pugi::xml_node` for each call, so a null
 * pointer needs no checks here: pugixml answers a null node with null nodes, empty strings and
 * fallbacks.
 */
#include "engine/assets/XmlNode.h"

#include <pugixml.hpp>

namespace velko {

XmlNode::XmlNode(const pugi::xml_node& node) : _node(node.internal_object()) {}

pugi::xml_node XmlNode::pugi() const {
    return pugi::xml_node(_node);
}

std::string XmlNode::name() const {
    return pugi().name();
}

// A string view need not end in a zero, which pugixml's C string needs; the temporary copy lives
// until the whole expression is done.
XmlNode XmlNode::child(std::string_view name) const {
    return pugi().child(std::string(name).c_str());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    // The range reads the name as it goes.
    const std::string wanted(name);
    std::vector<XmlNode> nodes;
    for (const pugi::xml_node node : pugi().children(wanted.c_str())) nodes.emplace_back(node);
    return nodes;
}

std::string XmlNode::text() const {
    return pugi().text().get();
}

bool XmlNode::hasAttribute(std::string_view name) const {
    return !pugi().attribute(std::string(name).c_str()).empty();
}

std::string XmlNode::attribute(std::string_view name) const {
    return pugi().attribute(std::string(name).c_str()).value();
}

int XmlNode::intAttribute(std::string_view name, int fallback) const {
    return pugi().attribute(std::string(name).c_str()).as_int(fallback);
}

}  // namespace velko
