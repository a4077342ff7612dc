/*
 * Bakes small sheets and checks the result in two ways: by the attributes that the atlas gives a
 * region or its page, and by the pixels of the page's PNG. bakeSheet() puts a test's content after
 * a shared flag, writes main/a.svg and bakes with the options as they stand, so pixelsPerUnit has
 * to be set before it. region() loads the atlas anew and drops the one before, so a node must not
 * be used once a later look-up, also one through pixel(), has been made. Sizes are small and
 * colours plain, so that each expected position can be worked out by hand.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <sstream>

#include "tools/BakeFixture.h"

namespace velko::bake {
namespace {

class PictureJobsTest : public BakeFixture {
protected:
    /// "#flag" is red on its left half and clear on its right.
    void bakeSheet(const std::string& content) {
        writeSheet("main/a.svg",
                   "<defs><symbol id='flag' viewBox='0 0 8 8'><rect width='4' height='8' fill='#f00'/>"
                   "</symbol></defs>" +
                       content);
        bake();
    }
};

TEST_F(PictureJobsTest, RegionsAreFilledExactlyAndHaveTheirEdgesRepeated) {
    options.pixelsPerUnit = 1.5;
    bakeSheet(R"(<symbol id="odd" viewBox="0 0 7 5"><rect width="7" height="5" fill="#00f"/></symbol>
                 <symbol id="half" data-from="flag"/>
                 <symbol id="faint" data-from="flag" opacity="0.2"/>
                 <symbol id="soft" data-from="flag" viewBox="0 0 40 40" data-resolution="0.5"/>
                 <symbol id="long" data-from="flag" viewBox="0 0 1400 8"/>)");

    EXPECT_FALSE(region("flag"));
    // 7 units at 1.5 are 10.5 pixels, rounded up to 11, while the size in units stays 7. The edge
    // pixels must still be filled whole, or the picture would not count as opaque.
    EXPECT_EQ(region("odd").attribute("width").as_int(), 11);
    EXPECT_EQ(region("odd").attribute("unitsWide").as_int(), 7);
    EXPECT_TRUE(region("odd").attribute("opaque"));
    EXPECT_FALSE(region("half").attribute("opaque"));
    EXPECT_EQ(region("half").attribute("x").as_int() % 4, 0);
    // The picture's own resolution replaces the sheet's: 40 units at 0.5 are 20 pixels, not 60.
    EXPECT_EQ(region("soft").attribute("width").as_int(), 20);
    // 1400 units at 1.5 are 2100 pixels; so wide a picture has a page to itself.
    EXPECT_EQ(region("long").parent().select_nodes("region").size(), 1U);
    // The picture is 11 by 8 pixels. Its corner colours go on for 4 pixels outside, up to -4 on
    // one side and to 11 + 3 = 14 and 8 + 3 = 11 on the other.
    EXPECT_EQ(pixel("odd", -4, -4), BLUE);
    EXPECT_EQ(pixel("odd", 14, 11), BLUE);
    // The flag is 12 pixels wide here. What is repeated is the nearest edge: red on the left,
    // clear at 12 + 3 = 15 on the right.
    EXPECT_EQ(pixel("half", -4, 0), RED);
    EXPECT_EQ(pixel("half", 15, 0), CLEAR);
    // 0.2 of 255 is 51, or 33 in hexadecimal, and the red is premultiplied by it too.
    EXPECT_EQ(pixel("faint", 0, 0), 0x33330000U);
}

// Drawn within the boxes or the outline that its region tells, a picture shows all that it shows whole: they
// hold every pixel within 16 of one that is not transparent, and leave out a quarter of it or more.
TEST_F(PictureJobsTest, ThePartsOfAPictureThatHoldItsInkAreTold) {
    bakeSheet(
        R"(<symbol id="corner" viewBox="0 0 100 100"><rect x="80" width="10" height="10" fill="#f00"/></symbol>
                 <symbol id="apart" viewBox="0 0 100 100"><rect width="5" height="5" fill="#f00"/>
                   <rect x="95" y="95" width="5" height="5" fill="#00f" opacity="0.1"/></symbol>
                 <symbol id="full" viewBox="0 0 100 100"><circle cx="50" cy="50" r="49" fill="#f00"/></symbol>
                 <symbol id="solid" viewBox="0 0 100 100"><rect width="100" height="100" fill="#f00"/></symbol>)");
    // Groups are parted by commas and the numbers in them by blanks. A missing attribute reads as
    // empty text and gives no groups, so the size checks below fail rather than the loops passing
    // over nothing.
    const auto numbers = [](const char* text) {
        std::vector<std::vector<double>> groups;
        std::istringstream list(text);
        for (std::string item; std::getline(list, item, ',');) {
            std::istringstream each(item);
            groups.emplace_back(std::istream_iterator<double>(each), std::istream_iterator<double>());
        }
        return groups;
    };
    // Within 16 pixels across and down of a patch of ink, given as its left, top, right and bottom.
    const auto near = [](std::span<const std::array<int, 4>> patches, int x, int y) {
        return std::ranges::any_of(patches, [&](const auto& patch) {
            return x >= patch[0] - 16 && x < patch[2] + 16 && y >= patch[1] - 16 && y < patch[3] + 16;
        });
    };
    const std::array<std::array<int, 4>, 1> corner{{{80, 0, 90, 10}}};
    const std::array<std::array<int, 4>, 2> apart{{{0, 0, 5, 5}, {95, 95, 100, 100}}};
    // Proves that the patches written down above are where the ink really is, before they are used
    // to judge the outline and the boxes. The blue one has an opacity of only 0.1 and must still
    // count as ink.
    EXPECT_NE(pixel("corner", 80, 9), CLEAR);
    EXPECT_EQ(pixel("corner", 79, 10), CLEAR);
    EXPECT_NE(pixel("apart", 99, 99), CLEAR);
    // Walks round the outline and asks on which side of each edge the point lies, by the sign of a
    // cross product. A change of sign means outside, so either direction of turning will do, but
    // the outline must be convex. A point on an edge's line gives 0 and decides nothing.
    const auto within = [](const std::vector<std::vector<double>>& outline, double x, double y) {
        double side = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const auto& a = outline[i];
            const auto& b = outline[(i + 1) % outline.size()];
            const double turn = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
            if (turn * side < 0) return false;
            if (turn != 0) side = turn;
        }
        return true;
    };

    const auto outline = numbers(region("corner").attribute("outline").value());
    ASSERT_GE(outline.size(), 3U);
    EXPECT_FALSE(region("corner").attribute("inked"));
    const auto boxes = numbers(region("apart").attribute("inked").value());
    ASSERT_EQ(boxes.size(), 2U);
    double boxed = 0;
    // A box is left, top, width and height, unlike the patches, which are given by their right and
    // bottom.
    for (const auto& box : boxes) boxed += box[2] * box[3];
    EXPECT_LE(boxed, 0.75 * 100 * 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The middle of a pixel cannot lie on a box edge that has whole coordinates, so strict
            // comparisons are enough below.
            const double middleX = x + 0.5, middleY = y + 0.5;
            if (near(corner, x, y)) {
                EXPECT_TRUE(within(outline, middleX, middleY)) << x << ", " << y;
            }
            const int holding = static_cast<int>(std::ranges::count_if(boxes, [&](const auto& box) {
                return middleX > box[0] && middleX < box[0] + box[2] && middleY > box[1] &&
                       middleY < box[1] + box[3];
            }));
            // Boxes must not overlap either: a see-through pixel held by two of them would be
            // blended twice when each box is drawn.
            EXPECT_LE(holding, 1) << x << ", " << y;
            if (near(apart, x, y)) {
                EXPECT_EQ(holding, 1) << x << ", " << y;
            }
        }
    }
    // Round the disc of radius 49, the 16 pixels reach to 65 of the 70.7 between middle and
    // corner, so too little would be left out to be worth telling; the square leaves out nothing.
    for (const char* whole : {"full", "solid"}) {
        EXPECT_FALSE(region(whole).attribute("inked")) << whole;
        EXPECT_FALSE(region(whole).attribute("outline")) << whole;
    }
}

// A picture read with at most 1.5 of its pixels to one of the screen's is read no further than 8 pixels round
// a point, and the outline that its region tells near holds every pixel as near to ink: each inked pixel's
// square, widened by 8 each way, lies within it. It has no more sides than a turned picture's cut takes, its
// corners on the box's edges lie on them, and it is told where it leaves out 5 % of the picture more than
// what is drawn without it: a disc, which has no other outline, and a wedge, but not a square that fills
// the box.
TEST_F(PictureJobsTest, AnOutlineNearerToItsInkIsToldForAPictureReadClosely) {
    bakeSheet(R"(<symbol id="disc" viewBox="0 0 100 100"><circle cx="52" cy="51" r="45" fill="#f00"/></symbol>
                 <symbol id="wedge" viewBox="0 0 100 100"><path d="M50 50L30 2Q50 -4 70 2Z" fill="#00f"/></symbol>
                 <symbol id="faint" viewBox="0 0 100 100"><rect x="10" y="60" width="3" height="30" fill="#0f0"
                   opacity="0.02"/><rect x="70" y="20" width="8" height="8" fill="#f00"/></symbol>
                 <symbol id="solid" viewBox="0 0 100 100"><rect width="100" height="100" fill="#f00"/></symbol>)");
    constexpr int REACH = 8;
    // The disc is the case where only the nearer outline pays: widened by 16 it fills too much of
    // its box, widened by 8 it does not.
    EXPECT_FALSE(region("disc").attribute("outline"));
    EXPECT_FALSE(region("solid").attribute("near"));
    for (const char* name : {"disc", "wedge", "faint"}) {
        std::vector<std::array<double, 2>> corners;
        std::istringstream list(region(name).attribute("near").value());
        for (std::string item; std::getline(list, item, ',');) {
            std::istringstream each(item);
            double x = 0, y = 0;
            each >> x >> y;
            corners.push_back({x, y});
        }
        // Also fails if the attribute is missing, since its empty text gives no corners.
        ASSERT_GE(corners.size(), 3U) << name;
        EXPECT_LE(corners.size(), 16U) << name;
        double area = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto& [ax, ay] = corners[i];
            const auto& [bx, by] = corners[(i + 1) % corners.size()];
            // Adds up twice the signed area. Its size is checked against the 95 % below, and its
            // sign tells which way the corners run, which within() needs.
            area += ax * by - bx * ay;
            EXPECT_TRUE(ax >= 0 && ax <= 100 && ay >= 0 && ay <= 100) << name << ": " << ax << ", " << ay;
        }
        EXPECT_LE(std::abs(area) / 2, 0.95 * 100 * 100) << name;
        const auto within = [&](double x, double y) {
            // Ink near the edge reaches out of the box, where nothing is drawn, so such a point is
            // moved onto the edge: a reach to -6 counts as 0.
            x = std::clamp(x, 0.0, 100.0), y = std::clamp(y, 0.0, 100.0);
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const auto& [ax, ay] = corners[i];
                const auto& [bx, by] = corners[(i + 1) % corners.size()];
                const double turn = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
                // Turned by the sign of the area, a point inside a convex outline has no negative
                // side. The small allowance is for rounding, where a corner to be held lies
                // exactly on a side.
                if ((area > 0 ? turn : -turn) < -1e-9) return false;
            }
            return true;
        };
        const auto page = region(name).parent();
        // The page's attributes are read here, before the next look-up replaces the atlas that
        // this node belongs to.
        const Bitmap pixels =
            Bitmap::fromFile(options.baked / "main" / page.attribute("file").value(),
                             page.attribute("width").as_int(), page.attribute("height").as_int());
        const int left = region(name).attribute("x").as_int(), top = region(name).attribute("y").as_int();
        int inked = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Anything not wholly clear counts. The faint bar, at 0.02 of 255, has an alpha of
                // about 5 and must lie in the outline as well.
                if (pixels.row(top + y)[left + x] == CLEAR) continue;
                ++inked;
                // A convex outline that holds the four corners of the widened square holds all of
                // the square, so no more points need trying.
                for (const double cornerX : {x - REACH, x + 1 + REACH}) {
                    for (const double cornerY : {y - REACH, y + 1 + REACH})
                        EXPECT_TRUE(within(cornerX, cornerY)) << name << ": " << x << ", " << y;
                }
            }
        }
        // Without ink the loops above would have checked nothing and passed.
        EXPECT_GT(inked, 0) << name;
    }
}

// Within the box that its region tells solid, a picture is opaque at every pixel, and so is it 16 pixels
// round, as far as a sampling of its page reaches: a tray with rounded corners and a see-through hole is
// solid beside the hole; a faint picture, or one opaque all over, tells none.
TEST_F(PictureJobsTest, TheOpaqueMiddleOfAPictureIsTold) {
    bakeSheet(R"(<symbol id="tray" viewBox="0 0 200 160"><path fill="#963" fill-rule="evenodd"
                   d="M24 4h152a20 20 0 0 1 20 20v112a20 20 0 0 1 -20 20h-152a20 20 0 0 1 -20 -20v-112a20 20 0 0 1 20 -20z
                      M120 60h20v20h-20z"/></symbol>
                 <symbol id="faint" viewBox="0 0 200 160"><rect width="200" height="160" fill="#963" opacity="0.98"/></symbol>
                 <symbol id="solid" viewBox="0 0 200 160"><rect width="200" height="160" fill="#963"/></symbol>)");
    std::istringstream told(region("tray").attribute("solid").value());
    int x = 0, y = 0, width = 0, height = 0;
    // A picture without the attribute stops here, instead of going on with a box of no size.
    ASSERT_TRUE(told >> x >> y >> width >> height);
    // The tray begins at 4 and the hole at 120, so 16 pixels in from both leaves 20 to 104 across,
    // 84 at most. Asking for 80 by 100 leaves some room for the rounded corners.
    EXPECT_GE(width * height, 80 * 100) << "the most of the tray that is solid beside the hole";
    const pugi::xml_node page = region("tray").parent();
    const Bitmap pixels =
        Bitmap::fromFile(options.baked / "main" / page.attribute("file").value(),
                         page.attribute("width").as_int(), page.attribute("height").as_int());
    const int left = region("tray").attribute("x").as_int(), top = region("tray").attribute("y").as_int();
    // Goes 16 pixels beyond the box on each side, as the promise covers those too. Near the hole
    // or a rounded corner a box chosen too large would meet a pixel with an alpha below 255.
    for (int down = y - 16; down < y + height + 16; ++down) {
        for (int across = x - 16; across < x + width + 16; ++across)
            ASSERT_EQ(pixels.row(top + down)[left + across] >> 24, 255U) << across << ", " << down;
    }
    // An opacity of 0.98 gives an alpha of about 250, which looks solid but is not.
    EXPECT_FALSE(region("faint").attribute("solid"));
    // A picture opaque all over is told by another attribute, so the two are not given together.
    EXPECT_FALSE(region("solid").attribute("solid"));
    EXPECT_TRUE(region("solid").attribute("opaque"));
}

TEST_F(PictureJobsTest, PicturesThatFillAPageGoOnToTheNext) {
    // With borders of 4 a picture takes 1008 by 708. Two fit across 2048 and two down, as three
    // would need 2124, so the fifth begins another page.
    bakeSheet(R"(<symbol id="p{n}" viewBox="0 0 1000 700" data-each-n="1..5">
                   <rect x="{n}" width="1" height="1" fill="#0f0"/></symbol>)");
    // Only pages within 2048 each way are counted, so a page that had grown too large would make
    // the count fall short.
    const auto pages =
        region("p1").parent().parent().select_nodes("page[@width <= 2048 and @height <= 2048]");
    EXPECT_EQ(pages.size(), 2U);
    // The dot stands at the picture's own number, so a region pointing at another picture's place
    // would be noticed.
    EXPECT_EQ(pixel("p4", 4, 0), GREEN);
    EXPECT_EQ(pixel("p5", 5, 0), GREEN);
}

TEST_F(PictureJobsTest, PicturesOfFewerPixelsToAUnitThatAreDrawnAloneGoOnPagesOfTheirOwn) {
    options.pixelsPerUnit = 1.5;
    bakeSheet(R"(<symbol id="sharp" data-from="flag"/>
                 <symbol id="dot" viewBox="0 0 1 1"><rect width="1" height="1" fill="#00f"/></symbol>
                 <symbol id="backdrop" viewBox="0 0 40 40" data-resolution="1"><rect width="40" height="40" fill="#00f"/></symbol>
                 <symbol id="wall" data-from="backdrop" viewBox="0 0 8 8"/>
                 <symbol id="spark_" data-from="flag" data-frames="2" data-scale="1; 0.5" data-resolution="0.5"/>
                 <symbol id="cloud" data-from="flag" data-resolution="1"/>)");
    const auto pageOf = [&](const std::string& name) {
        return std::string(region(name).parent().attribute("file").value());
    };
    const auto density = [&](const std::string& name) {
        return region(name).parent().attribute("pixelsPerUnit").as_double();
    };
    // A picture of one unit is two pixels wide, and still one of those drawn at the sheet's density.
    EXPECT_EQ(region("dot").attribute("width").as_int(), 2);
    EXPECT_EQ(pageOf("dot"), pageOf("sharp"));
    // The wall sets no resolution of its own and takes over the backdrop's along with its drawing.
    EXPECT_EQ(pageOf("wall"), pageOf("backdrop"));
    EXPECT_NE(pageOf("backdrop"), pageOf("sharp"));
    // Both frames of a clip lie on one page, though the second is drawn at half the size.
    EXPECT_EQ(pageOf("spark_01"), pageOf("spark_00"));
    EXPECT_NE(pageOf("spark_00"), pageOf("sharp"));
    EXPECT_EQ(density("backdrop"), 1);
    EXPECT_EQ(density("spark_00"), 0.5);
    // One that is drawn among the sharper ones stays with them, and their page is then no sharper than it.
    EXPECT_EQ(pageOf("cloud"), pageOf("sharp"));
    // The sheet asks for 1.5 and the cloud for 1; the page tells the lower of the two. The cloud
    // has the backdrop's resolution, but is neither opaque nor a clip.
    EXPECT_EQ(density("sharp"), 1);
    EXPECT_EQ(pixel("backdrop", 39, 39), BLUE);
    // At 0.5 the flag is 4 by 4 pixels, and its red half the first two columns.
    EXPECT_EQ(pixel("spark_00", 0, 1), RED);
    // One unit is 1.5 pixels; the second pixel must be filled whole and not by half.
    EXPECT_EQ(pixel("dot", 1, 1), BLUE);
}

// Plain colour is drawn from it with the page's pictures; backgrounds are drawn alone.
TEST_F(PictureJobsTest, APageWithPicturesThatShowWhatIsUnderThemHoldsWhiteWhereARowLeavesRoom) {
    options.pixelsPerUnit = 1.5;
    // Two to a row, 700 by 84 pixels with their borders: the second row has room beside its one picture.
    bakeSheet(R"(<symbol id="p{n}" viewBox="0 0 460 50" data-each-n="1..3">
                   <rect x="{n}" width="1" height="1" fill="#0f0"/></symbol>
                 <symbol id="backdrop" viewBox="0 0 40 40" data-resolution="1"><rect width="40" height="40" fill="#00f"/></symbol>)");
    EXPECT_FALSE(region("backdrop").parent().child("white"));
    // Each look-up reads the atlas again.
    const pugi::xml_node page = region("p1").parent();
    // Two pictures of 700 make the width and two rows of 84 the height, so the white has gone into
    // room that was there anyway.
    EXPECT_EQ(page.attribute("width").as_int(), 1400) << "the page grew";
    EXPECT_EQ(page.attribute("height").as_int(), 168) << "the page grew";
    const pugi::xml_node white = page.child("white");
    ASSERT_TRUE(white);
    const int x = white.attribute("x").as_int(), y = white.attribute("y").as_int();
    const int side = white.attribute("width").as_int();
    // The free place begins at 700, 84, and the white 4 further in each way, which leaves it a
    // border like a picture's.
    EXPECT_EQ(std::pair(x, y), std::pair(704, 88));
    EXPECT_EQ(white.attribute("height").as_int(), side);
    // A row of 84 less a border of 4 above and below would hold at most 76.
    EXPECT_GE(side, 64) << "too small to stay white on a page sent at a twelfth of its size";
    const Bitmap pixels =
        Bitmap::fromFile(options.baked / "main" / page.attribute("file").value(),
                         page.attribute("width").as_int(), page.attribute("height").as_int());
    // The four corners are enough to show a square that is misplaced or too small for what it
    // tells.
    for (const auto& [across, down] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
        EXPECT_EQ(pixels.row(y + down)[x + across], WHITE) << across << ", " << down;
    // The third picture's dot covers 4.5 to 6, so pixel 5 is wholly green. Pixel 2 would be green
    // in the first picture, whose dot covers 1.5 to 3.
    EXPECT_EQ(pixel("p3", 5, 0), GREEN);
    EXPECT_EQ(pixel("p3", 2, 0), CLEAR);
}

TEST_F(PictureJobsTest, PicturesNamedToAPageShareItWithNoOthers) {
    bakeSheet(R"(<symbol id="sharp" data-from="flag"/>
                 <symbol id="menu" data-from="flag" data-page="home"/>
                 <symbol id="bell" data-from="flag" viewBox="0 0 8 4" data-page="home"/>
                 <symbol id="leaf" data-from="flag" data-page="garden"/>)");
    const auto pageOf = [&](const std::string& name) {
        return std::string(region(name).parent().attribute("file").value());
    };
    // The same page name brings two pictures together although their sizes differ.
    EXPECT_EQ(pageOf("menu"), pageOf("bell"));
    EXPECT_NE(pageOf("menu"), pageOf("sharp"));
    EXPECT_NE(pageOf("leaf"), pageOf("sharp"));
    EXPECT_NE(pageOf("leaf"), pageOf("menu"));
    // The picture that names no page must not be joined by one that does, even though its page has
    // plenty of room.
    EXPECT_EQ(region("sharp").parent().select_nodes("region").size(), 1U);
    EXPECT_EQ(pixel("menu", 0, 0), RED);
}

TEST_F(PictureJobsTest, VariantsChangeColourAndSide) {
    bakeSheet(R"(<symbol id="blue" data-from="flag" data-recolor="#ff0000:#00f" data-mirror="x"/>
                 <symbol id="again" data-from="blue" data-recolor="#00f:#0f0"/>
                 <symbol id="turned" data-from="flag" data-hue="120"/>
                 <symbol id="white" data-from="flag" data-white="#f00"/>
                 <symbol id="used" viewBox="0 0 16 8"><use href="#flag" x="8" data-mirror="x" data-mix="#00f 1"/></symbol>)");
    // Mirrored, the red of columns 0 to 3 comes to 4 to 7, and is blue there.
    EXPECT_EQ(pixel("blue", 0, 0), CLEAR);
    EXPECT_EQ(pixel("blue", 7, 0), BLUE);
    // A variant of a variant starts from the finished one: its recolouring looks for blue, which
    // the flag itself does not have.
    EXPECT_EQ(pixel("again", 7, 0), GREEN);
    // A turn of 120 degrees round the colour circle takes red to green.
    EXPECT_EQ(pixel("turned", 0, 0), GREEN);
    EXPECT_EQ(pixel("white", 0, 0), WHITE);
    // Moved by 8 and mirrored within its own box, the flag has its colour in columns 12 to 15.
    // Mirrored about another axis it would lie elsewhere.
    EXPECT_EQ(pixel("used", 11, 0), CLEAR);
    EXPECT_EQ(pixel("used", 15, 0), BLUE);
}

TEST_F(PictureJobsTest, ClipArtKeepsItsOwnIdsAndCanBeTrimmed) {
    bakeSheet(R"svg(<linearGradient id="a"><stop stop-color="#00f"/></linearGradient>
        <symbol id="both" viewBox="0 0 20 10">
          <rect width="2" height="2" fill="url(#a)"/><use href="art:dot"/><use href="art:spot" x="10" data-hue="120"/>
        </symbol>
        <symbol id="fitted" viewBox="0 0 40 20" data-from="art:dot" data-trim="true"/>
        <symbol id="stretched" viewBox="0 0 40 20" data-from="art:dot" data-trim="stretch"/>)svg");
    // The sheet and the clip art both have a gradient called "a". Blue here and red in the dot
    // show that neither takes the other's.
    EXPECT_EQ(pixel("both", 0, 0), BLUE);
    EXPECT_EQ(pixel("both", 4, 4), RED);
    // The alias draws the same dot, 10 further right, so its square begins at 14; the turned hue
    // makes it green and leaves the first one red.
    EXPECT_EQ(pixel("both", 14, 4), GREEN);
    // Trimmed to its ink, the dot is a square of 2. Fitted into 40 by 20 it keeps its shape, grows
    // to 20 by 20 and stands in the middle, from 10 to 30.
    EXPECT_EQ(pixel("fitted", 11, 1), RED);
    EXPECT_EQ(pixel("fitted", 8, 10), CLEAR);
    // Stretched, it gives up its shape and fills the box to both ends.
    EXPECT_EQ(pixel("stretched", 1, 1), RED);
    EXPECT_EQ(pixel("stretched", 38, 18), RED);
}

TEST_F(PictureJobsTest, ClipsLoopOrPlayOnce) {
    bakeSheet(R"(<symbol id="loop_" viewBox="0 0 16 8" data-frames="3">
                   <use href="#flag" data-translate="0 0; 12 0" data-ease="linear"/></symbol>
                 <symbol id="once_" data-from="loop_" data-play="once"/>
                 <symbol id="grow_" data-from="flag" data-frames="2" data-scale="0; 1; 0"/>)");
    EXPECT_EQ(pixel("loop_00", 0, 0), RED);
    // Three frames of a loop stand at 0, 1/3 and 2/3 of the time, so the last is at 8 and not at
    // 12: the end would only repeat the beginning.
    EXPECT_EQ(pixel("loop_02", 8, 0), RED);
    EXPECT_EQ(pixel("loop_02", 12, 0), CLEAR);
    EXPECT_FALSE(region("loop_03"));
    // Played once, the frames stand at 0, 1/2 and 1, and the last one does reach 12.
    EXPECT_EQ(pixel("once_02", 12, 0), RED);
    // Two looping frames stand at 0 and 1/2, where the scale is 0 and then 1. A scale of 0 must
    // give an empty frame, not a fault.
    EXPECT_EQ(pixel("grow_00", 3, 4), CLEAR);
    EXPECT_EQ(pixel("grow_01", 3, 4), RED);
}

TEST_F(PictureJobsTest, ParametersOverrideDefaults) {
    bakeSheet(
        R"(<symbol id="plain" viewBox="0 0 8 8" data-with-ink="#f00"><rect width="8" height="8" fill="{ink}"/></symbol>
                 <symbol id="kind_{n}" data-from="plain" data-each-n="1..2" data-each-ink="#0f0; #00f"/>
                 <symbol id="inner" viewBox="0 0 8 8" data-with-ink="#0f0"><use href="#plain" data-with-ink="#fff"/></symbol>)");
    // With nothing given from outside, the symbol's own value serves.
    EXPECT_EQ(pixel("plain", 0, 0), RED);
    // The lists are taken in step: number 1 gets the first colour and number 2 the second.
    EXPECT_EQ(pixel("kind_1", 0, 0), GREEN);
    EXPECT_EQ(pixel("kind_2", 0, 0), BLUE);
    // The value on the use itself wins over both the green of the symbol round it and the red of
    // the symbol it draws.
    EXPECT_EQ(pixel("inner", 0, 0), WHITE);
}

TEST_F(PictureJobsTest, APngOfTheSameNameWins) {
    // Baked once without the PNG, so the bake below must also notice that a new file has taken the
    // symbol's place.
    bakeSheet("<symbol id='art' data-from='flag'/>");
    Bitmap::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><path d='M0 0h1v1H0z' fill='#00f'/></svg>",
        32, 32)
        .savePng(project.path() / "assets/main/art.png");
    bake();
    // The flag is clear at this pixel, so blue can only have come from the PNG.
    EXPECT_EQ(pixel("art", 7, 7), BLUE);
    // The size in units is still the symbol's 8, not the 32 pixels of the PNG.
    EXPECT_EQ(region("art").attribute("unitsWide").as_int(), 8);
}

TEST_F(PictureJobsTest, AFaultNamesItsLine) {
    // The last case gives a value to a group that sets the same one itself. Unlike a symbol's
    // default, the group's value would win, so the one given is reported instead of being dropped
    // in silence.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<use href='art:unicorn'/>", "there is no \"art:unicorn\""},
        {"<rect fill='url(#lost)'/>", "there is no \"#lost\""},
        {"<use href='#a'/>", "the picture is made from itself"},
        {"<g data-rotation='4'/>", "data-rotation means nothing"},
        {"<g data-translate='0; 1 1'/>", "the keys"},
        {"<g data-recolor='#f00'/>", "\"#f00\" is not of the form"},
        {"<rect fill='{ink}'/>", "{ink} is given no value"},
        {"<g id='a'/>", "\"a\" is defined twice"},
        {"<defs><g id='b' data-with-ink='#f00'/></defs><use href='#b' data-with-ink='#00f'/>",
         "the value of {ink} given here is lost"},
    };
    for (const auto& [element, message] : cases) {
        writeSheet("main/a.svg", "<symbol id='a' viewBox='0 0 8 8'>\n" + element + "</symbol>");
        EXPECT_THAT(bake(false), testing::HasSubstr("a.svg:3: " + message));
    }
}

}  // namespace
}  // namespace velko::bake
