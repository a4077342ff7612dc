/*
 * Bakes small SVG sheets and checks the rigs, textures and fault messages that come out. The tests
 * share one robot, which writeRobot() puts into a library sheet and a main sheet that draws on it.
 * Each test writes, then bakes, then looks up the result, and must bake again after changing a
 * sheet.
 */
#include "bake/Text.h"
#include "tools/BakeFixture.h"

namespace velko::bake {
namespace {

using testing::HasSubstr;

class RigTest : public BakeFixture {
protected:
    /// A red trunk, an arm in {color} over it, and a lamp that is blue or off.
    void writeRobot(const std::string& more, const std::string& armWidth = "10") {
        writeSheet("library/toys.svg", R"(<g id="limb"><g data-bone="arm" data-origin="2 -15">
              <rect x="2" y="-16" height="2" fill="{color}" width=")" +
                                           armWidth + R"("/></g></g>
            <symbol id="robot" viewBox="-20 -40 40 40" data-rig="true">
              <rect x="-4" y="-20" width="8" height="20" fill="#f00"/><use href="#limb"/>
              <g data-slot="lamp" data-origin="0 -22">
                <g data-name="off"/><rect data-name="on" x="-2" y="-24" width="4" height="4" fill="#00f"/>
              </g>)" + more + "</symbol>");
        writeSheet("main/a.svg", R"(<symbol id="bot" data-from="toys:robot" data-with-color="#0f0"/>
            <symbol id="still" data-from="bot" data-rig="false"/>)");
    }

    // Opens the rigs file anew at each call, so as to see the latest bake. The node belongs to the
    // document in _rigs, which the next call replaces: copy what you need from it first. A path
    // without a match gives an empty node.
    pugi::xml_node baked(const char* path) {
        _rigs.emplace(options.baked / "main/a.rigs");
        return _rigs->root().select_node(path).node();
    }

private:
    std::optional<XmlFile> _rigs;
};

TEST_F(RigTest, IsCutApartAtItsBonesAndFollowsTheLibrary) {
    writeRobot("");
    bake();
    const auto arm = baked("rig[@name='bot']/bone[@name='arm']/picture");
    const std::string texture = arm.attribute("texture").value();
    // The arm's rectangle starts at 2, -16 and is 10 wide; a margin of one unit makes that 1, -17
    // and 12.
    EXPECT_EQ(arm.attribute("x").as_int(), 1);
    EXPECT_EQ(arm.attribute("y").as_int(), -17);
    EXPECT_EQ(region(texture).attribute("unitsWide").as_int(), 12);
    EXPECT_EQ(pixel(texture, 1, 1), GREEN);
    EXPECT_EQ(pixel(texture, 1, 0), CLEAR) << "the trunk is another part";
    EXPECT_FALSE(baked("rig/slot/picture[@name='off']").attribute("texture"));
    EXPECT_EQ(pixel(baked("rig/slot/picture[@name='on']").attribute("texture").value(), 2, 2), BLUE);
    // The view box starts at -20, -40, so pixel 20, 30 is the point 0, -10 on the trunk, and 20,
    // 18 is 0, -22, the middle of the lamp.
    EXPECT_EQ(pixel("still", 20, 30), RED);
    EXPECT_EQ(pixel("still", 20, 18), CLEAR) << "a still shows a slot's first choice";

    writeRobot("", "14");
    bake();
    EXPECT_EQ(region(texture).attribute("unitsWide").as_int(), 16);
}

TEST_F(RigTest, AnimationsAreSampledWithTheirWindowsAndRepeats) {
    writeRobot(R"(<animation name="wave" seconds="0.2" play="once">
        <move bone="arm" rotate="0; 30" scale="2 3" ease="linear" times="2"/>
        <show slot="lamp" keys="on; off" from="0.1"/></animation>)");
    bake();
    EXPECT_FALSE(baked("rig/animation").attribute("loops").as_bool());
    const auto numbers = toNumbers(baked("rig/animation/move[@bone='arm']").text().get());
    std::vector<double> angles;
    for (std::size_t i = 2; i < numbers.size(); i += 6) angles.push_back(numbers[i]);
    // Seven samples span 0.2 seconds. Each repeat takes three steps of 10 degrees, and the sample
    // where the two meet holds the first one's end, 30, not the second's start, 0.
    EXPECT_THAT(angles, testing::ElementsAre(0, 10, 20, 30, 10, 20, 30));
    EXPECT_THAT(std::vector(numbers.begin(), numbers.begin() + 6), testing::ElementsAre(0, 0, 0, 2, 3, 1));
    // The window opens at 0.1, the fourth sample, and its two keys share the time left, so the
    // lamp changes at 0.15, between the fifth and sixth.
    EXPECT_STREQ(baked("rig/animation/show").text().get(), "- - - on on off off ");
}

TEST_F(RigTest, ANestedRigKeepsItsPlaceAndItsOwnAnimations) {
    writeRobot(R"(<symbol id="fan" viewBox="-10 -10 20 20" data-rig="true">
          <g data-bone="arm" data-origin="0 0"><circle r="10"/></g>
          <animation name="spin" seconds="1"><move bone="arm" rotate="0; 360"/></animation></symbol>
        <use data-nest="fan" href="#fan" x="4" y="-30" width="10"/>)");
    bake();
    const auto fan = baked("rig/rig[@name='fan']");
    // A width of 10 over a view box of 20 gives the scale 0.5. The fan's zero lies 10 units inside
    // its corner, 5 once scaled: 4 + 5 and -30 + 5.
    EXPECT_EQ(fan.attribute("x").as_double(), 9);
    EXPECT_EQ(fan.attribute("y").as_double(), -25);
    EXPECT_EQ(fan.attribute("scale").as_double(), 0.5);
    EXPECT_TRUE(fan.child("animation"));
    EXPECT_FALSE(baked("rig/animation"));
}

TEST_F(RigTest, FaultsAreNamed) {
    const auto animated = [](const std::string& track) {
        return "<animation name='a' seconds='1'>" + track + "</animation>";
    };
    const std::map<std::string, std::string> faults = {
        {animated("<move bone='leg' rotate='1'/>"), R"(has no "leg")"},
        {animated("<move bone='arm' turn='1'/>"), "turn means nothing"},
        {animated("<show slot='lamp' keys='dim'/>"), R"(cannot show "dim")"},
        {"<g data-bone='arm' data-origin='0 0'/>", "defined twice"},
        {"<g data-bone='leg'/>", "data-origin"},
        {"<g transform='scale(2)'><g data-bone='leg' data-origin='0 0'/></g>", "transform belongs"},
    };
    for (const auto& [source, message] : faults) {
        writeRobot(source);
        EXPECT_THAT(bake(false), testing::AllOf(HasSubstr("toys.svg:8"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace velko::bake
