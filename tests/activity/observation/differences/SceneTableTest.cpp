/*
 * Checks how a scene's table is read from XML, without an engine or a driver. Most tables start
 * from six valid pieces, to which a test adds rows of its own, so that a table is accepted or
 * refused for the added rows alone. The helpers that split and build names are checked on plain
 * strings.
 */
#include "activity/observation/differences/SceneTable.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/assets/DataError.h"

namespace velko::differences {
namespace {

// Piece n stands at left n0, so piece 3 has base_3 at (30, 5) and clip3_1 at (30, 4). The extra
// rows follow these twelve.
std::string sixPieces(const std::string& extra = "") {
    std::string rows;
    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        rows.append("<SubTexture name=\"base_")
            .append(k)
            .append("\" left=\"")
            .append(k)
            .append("0\" top=\"5\"/>");
        rows.append("<SubTexture name=\"clip")
            .append(k)
            .append("_1\" left=\"")
            .append(k)
            .append("0\" top=\"4\"/>");
    }
    return "<Asset name=\"park\">" + rows + extra + "</Asset>";
}

SceneTable tableOf(const std::string& xml) {
    // Static, so that the nodes outlive the call; the next load frees them.
    static pugi::xml_document document;
    document.load_string(xml.c_str());
    return SceneTable(document.first_child());
}

TEST(SceneTableTest, ReadsPositionsPiecesAndVariants) {
    // The variant of piece 11 comes before its base, so the order of rows must not matter.
    const SceneTable table = tableOf(sixPieces(R"(<SubTexture name="clip11_1" left="0" top="0"/>)"
                                               R"(<SubTexture name="base_11" left="7" top="9"/>)"
                                               R"(<SubTexture name="clip1_2" left="3" top="2"/>)"));
    EXPECT_EQ(table.name(), "park");
    EXPECT_EQ(table.pieces(), (std::vector<int>{1, 2, 3, 4, 5, 6, 11}));
    // "clip1_" is no prefix of "clip11_".
    EXPECT_EQ(table.variantCount(1), 2);
    EXPECT_EQ(table.variantCount(11), 1);
    EXPECT_EQ(table.positionOf("clip1_2"), (Point{3, 2}));
    EXPECT_EQ(table.positionOf("base_11"), (Point{7, 9}));
    EXPECT_THROW(table.positionOf("base_12"), DataError);
}

// In order: too few pieces, a base without a variant, a base given twice, a fractional left, no
// left, and a name of neither form.
TEST(SceneTableTest, RejectsWhatTheBoardCouldNotShow) {
    const std::string cases[] = {
        R"(<Asset name="park"><SubTexture name="base_1" left="0" top="0"/><SubTexture name="clip1_1" left="0" top="0"/></Asset>)",
        sixPieces(R"(<SubTexture name="base_7" left="0" top="0"/>)"),
        sixPieces(R"(<SubTexture name="base_1" left="1" top="1"/>)"),
        sixPieces(R"(<SubTexture name="clip2_2" left="1.5" top="1"/>)"),
        sixPieces(R"(<SubTexture name="clip2_2" top="1"/>)"),
        sixPieces(R"(<SubTexture name="lamp" left="1" top="1"/>)"),
    };
    for (const std::string& xml : cases) EXPECT_THROW(tableOf(xml), DataError) << xml;
}

TEST(SceneTableTest, NamesAndNumbers) {
    // Spaces and line breaks round a name are dropped, and the trailing comma adds no empty name.
    EXPECT_EQ(sceneNames(" town, windows ,\n garden,"),
              (std::vector<std::string>{"town", "windows", "garden"}));
    EXPECT_EQ(pieceNumber("base_4"), 4);
    EXPECT_EQ(pieceNumber("clip_12"), 12);
    EXPECT_EQ(pieceNumber("clip12_2"), 12);
    EXPECT_EQ(variantName(3, 2), "clip3_2");
    EXPECT_EQ(textureName("pond", baseName(5)), "pond_base_5");
}

}  // namespace
}  // namespace velko::differences
