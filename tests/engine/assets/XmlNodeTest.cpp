/*
 * Parses a small inline document with pugixml and checks what XmlNode gives back for names, text,
 * attributes and children. The same calls are then made on a node that does not exist, where each
 * must give an empty value or the caller's fallback.
 */
#include "engine/assets/XmlNode.h"

#include <gmock/gmock.h>

#include <pugixml.hpp>

namespace velko {
namespace {

TEST(XmlNode, ReadsElementsAndAnAbsentOneReadsAsEmpty) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<data><fullscore>300</fullscore>
        <level slice="3" source="cake">one</level><level>two</level></data>)"));
    const XmlNode data = document.document_element();

    EXPECT_EQ(data.name(), "data");
    EXPECT_EQ(data.text("fullscore"), "300");
    const std::vector<XmlNode> levels = data.children("level");
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[1].text(), "two");
    EXPECT_EQ(levels[0].attribute("source"), "cake");
    EXPECT_EQ(levels[0].intAttribute("slice"), 3);
    EXPECT_EQ(levels[1].intAttribute("slice", 7), 7);
    EXPECT_TRUE(levels[0].hasAttribute("slice"));
    EXPECT_FALSE(levels[1].hasAttribute("slice"));

    // The elements are called "level", not "levels", so the second child() is already asked of an
    // absent node.
    const XmlNode absent = data.child("levels").child("level");
    EXPECT_FALSE(absent);
    EXPECT_TRUE(absent.children("level").empty());
    EXPECT_EQ(absent.text(), "");
    EXPECT_EQ(absent.attribute("slice"), "");
    EXPECT_EQ(absent.intAttribute("slice", 5), 5);
}

}  // namespace
}  // namespace velko
