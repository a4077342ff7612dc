#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace velko {

/// An element of a loaded XML file, as games read their data file: light to include, and valid as long as the
/// file stays loaded. An absent element is an empty node, whose children, texts and attributes are empty too.
class XmlNode {
public:
    XmlNode() = default;
    /// Implicit, so that a parsed element reads as one of these.
    XmlNode(const pugi::xml_node& node);

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const XmlNode&) const = default;

    std::string name() const;
    /// The first child element of that name.
    XmlNode child(std::string_view name) const;
    /// The child elements of that name, in document order.
    std::vector<XmlNode> children(std::string_view name) const;

    /// The text of the element, or of its first child element of that name.
    std::string text() const;
    std::string text(std::string_view child) const { return this->child(child).text(); }

    bool hasAttribute(std::string_view name) const;
    /// Empty where it is absent.
    std::string attribute(std::string_view name) const;
    /// `fallback` where it is absent; 0 where it is no number.
    int intAttribute(std::string_view name, int fallback = 0) const;

    /// For the engine's own readers.
    pugi::xml_node pugi() const;

private:
    pugi::xml_node_struct* _node = nullptr;
};

}  // namespace velko
