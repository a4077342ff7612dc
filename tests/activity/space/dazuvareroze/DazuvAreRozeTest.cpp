/*
 * Checks the game of copying a shelf of nine objects: first the arrangement and the layout of
 * places as plain data, then plays driven by carrying objects, and last the tutorial and the title
 * at two heights. The play fixture starts a play and waits until the game is settled; its helpers
 * look up the object that belongs at a place and fill the whole shelf. A drop sets objects moving,
 * so tests settle before the next drop, except where the movement itself is under test. Results
 * are read from the arrangement, each object's seat and position, and the score.
 */
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "activity/space/dazuvareroze/Game.h"
#include "activity/space/dazuvareroze/Player.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::dazuvareroze {
namespace {

// Serves as the target: a name's index is the place it belongs at, "a" at 0 and "i" at 8.
Arrangement::Names letters() {
    return {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
}

TEST(DazuvAreRozeArrangement, PutsMovesSwapsAndCounts) {
    Arrangement shelf(letters());
    // What put returns is the object it drove off the place, or EMPTY when there was none.
    EXPECT_EQ(shelf.put("a", 0), Arrangement::EMPTY);
    EXPECT_EQ(shelf.put("b", 0), "a") << "the occupant leaves the shelf";
    EXPECT_EQ(shelf.placeOf("a"), -1);
    EXPECT_EQ(shelf.put("b", 1), Arrangement::EMPTY) << "a move frees the place it left";
    EXPECT_TRUE(shelf.isEmpty(0));
    EXPECT_EQ(shelf.put("b", 1), Arrangement::EMPTY) << "back on its own place, nothing else changes";
    // "b" stands at 1, its index among the letters, so it matches.
    EXPECT_EQ(shelf.matches(), 1);
    shelf.remove("b");
    EXPECT_EQ(shelf.matches(), 0);

    // Every object goes one place too early: "b" to 0, "c" to 1, and "a" round to 8. The shelf is
    // full and nothing matches.
    for (int place = 0; place < Arrangement::PLACES; ++place) shelf.put(letters()[(place + 1) % 9], place);
    EXPECT_TRUE(shelf.isFull());
    EXPECT_EQ(shelf.matches(), 0);
    // "a" leaves place 8 for place 0 and drives "b" off the shelf, so eight objects remain and 8
    // is empty.
    shelf.put("a", 0);
    EXPECT_FALSE(shelf.isFull()) << "a swap never fills the shelf";
}

TEST(DazuvAreRozePlaces, ReadsTheShippedLayoutAndRefusesBrokenOnes) {
    const std::string points =
        "102,174, 249,174, 404,174, 102,330, 249,330, 404,330, 102,487, 249,487, 404,487";
    const std::string areas =
        "0,35,170,160, 170,35,160,160, 330,35,170,160, 0,195,170,155, 170,195,160,155, 330,195,170,155, "
        "0,350,170,155, 170,350,160,155, 330,350,170,155";
    const Places places = Places::read(points, areas);
    // Points are read in pairs, row by row, so the fifth is the middle of the three by three.
    EXPECT_EQ(places.points[4], (Point{249, 330}));
    // The edge that two areas share belongs to neither: x 170 lies between places 0 and 1, and y
    // 195 between 1 and 4. {499, 504} is still one inside the far corner of place 8, at {500,
    // 505}.
    const std::vector<std::pair<Point, int>> drops{{{100, 100}, 0}, {{171, 100}, 1},  {{170, 100}, -1},
                                                   {{499, 504}, 8}, {{250, 195}, -1}, {{640, 100}, -1}};
    for (const auto& [point, place] : drops)
        EXPECT_EQ(places.placeAt(point), place) << point.x << "," << point.y;

    // In turn: an odd number of coordinates, a tenth area, a letter in place of a number, an area
    // with no width, and nothing at all.
    const std::vector<std::pair<std::string, std::string>> broken{
        {points + ",1", areas},
        {points, areas + ",1,1,1,1"},
        {"102,a" + points.substr(7), areas},
        {points, "0,35,0,160" + areas.substr(areas.find(", 170"))},
        {"", ""}};
    for (const auto& [p, g] : broken) EXPECT_THROW(Places::read(p, g), DataError) << p << " | " << g;
}

class DazuvAreRozeTest : public GameFixture<Game> {
protected:
    explicit DazuvAreRozeTest(Size size = {1280, 720}) : GameFixture({.game = "DazuvAreRoze", .size = size}) {
        // Every test of this fixture starts with the objects dealt and at rest, so that their
        // origins and seats can be relied on.
        player->startPlay();
        settle();
    }

    void settle() {
        driver.waitUntil([this] { return game.isSettled(); });
    }

    // Finds the object that belongs at this place of the target, wherever it lies now. After a new
    // level the target is another one, so a reference from before must not be taken for the same
    // place.
    Item& itemAt(int place) {
        for (const Ptr<Item>& item : game.items()) {
            if (item->name() == game.arrangement().target().at(place)) return *item;
        }
        throw std::logic_error("no such object");
    }

    /// Fills the shelf with every object one place on, so that `right` of them stand where they belong.
    void fillWrongly(int right = 0, bool waits = true) {
        for (int place = 0; place < Arrangement::PLACES; ++place) {
            // With right = 0 this is (place + 1) % 9, so no object is in its place. With 7, places
            // 0 to 6 are right, 7 goes to 8 and 8 goes to 7. The count holds up to 7: with 8, the
            // ninth object would have only its own place left.
            const int to = place < right ? place : right + (place - right + 1) % (9 - right);
            carryTo(driver, game, itemAt(place), to);
            // Without waits, the settling after the ninth drop is left out, and the caller meets
            // the objects on their way back.
            if (waits || place + 1 < Arrangement::PLACES) settle();
        }
    }
};

TEST_F(DazuvAreRozeTest, EveryFullShelfPaysForItsRightObjectsAndAWrongOneGoesBack) {
    // A full shelf is judged by itself, with no button, and one with nothing right pays 0 and
    // sends all nine back to the table.
    fillWrongly(0);
    driver.waitForText("+0", 1s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.arrangement().matches(), 0);
    for (const Ptr<Item>& item : game.items()) EXPECT_EQ(item->seat, -1);

    for (int tries = 1; tries <= 2; ++tries) {
        fillWrongly(7);
        // Seven right objects at 5 points each.
        driver.waitForText("+35", 1s);
        EXPECT_EQ(activity.score(), 35 * tries) << "a shelf tried again pays again";
    }
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(DazuvAreRozeTest, ACopiedShelfPaysItsBonusAndBringsTheNextKind) {
    const std::string kind = game.arrangement().target()[0].substr(0, 3);
    for (int place = 0; place < Arrangement::PLACES; ++place) {
        carryTo(driver, game, itemAt(place), place);
        // The ninth drop is not settled, for the points it brings must be seen within the next
        // second.
        if (place < 8) settle();
    }
    driver.waitForText("+45", 1s);
    driver.waitUntil([this] { return activity.level() == 2; });
    // Nine objects at 5 points make 45, and the whole copy adds 20.
    EXPECT_EQ(activity.score(), 65);
    settle();
    EXPECT_NE(game.arrangement().target()[0].substr(0, 3), kind);
    EXPECT_EQ(game.arrangement().matches(), 0);
}

TEST_F(DazuvAreRozeTest, EveryKindHasNineObjectsThatFitAPlace) {
    const std::vector<std::string> kinds = splitTrimmed(dataXML().text("candidates"));
    ASSERT_EQ(kinds.size(), 6u);
    for (const std::string& kind : kinds) {
        const std::vector<std::string> names = assets().textureNames(kind);
        EXPECT_EQ(names.size(), 9u) << kind << ": a shelf of nine that can be told apart";
        for (const std::string& name : names) {
            const Size size = texture(name).size();
            EXPECT_LE(std::max(size.width, size.height), 140) << name;
            // The object must also be lower than the drop area of a place, taken here from the
            // first one.
            EXPECT_LT(size.height, game.places().drops[0].height) << name;
        }
    }
}

TEST_F(DazuvAreRozeTest, TheKindsComeRoundInTurnWithNewArrangements) {
    const auto kind = [this] {
        const std::string& name = game.arrangement().target()[0];
        return name.substr(0, name.find('_'));
    };
    std::vector<std::string> kinds;
    std::vector<Arrangement::Names> targets;
    for (int level = 1; level <= 7; ++level) {
        // Waiting for the level alone is not enough: the game must have settled as well before the
        // new target is read.
        player->playUntil([&] { return activity.level() == level && game.isSettled(); });
        kinds.push_back(kind());
        targets.push_back(game.arrangement().target());
    }
    // Six kinds come before one is seen again; the seventh level takes up the first kind with its
    // objects in another order.
    EXPECT_EQ(std::set(kinds.begin(), kinds.begin() + 6).size(), 6u);
    EXPECT_EQ(kinds[6], kinds[0]);
    EXPECT_NE(targets[6], targets[0]);
}

TEST_F(DazuvAreRozeTest, DropsSwapMoveAndRefuse) {
    Item& first = itemAt(0);
    Item& second = itemAt(1);
    carryTo(driver, game, first, 4);
    settle();
    EXPECT_EQ(game.arrangement().at(4), first.name());

    carryTo(driver, game, first, 0);
    settle();
    EXPECT_TRUE(game.arrangement().isEmpty(4)) << "a move frees the place it left";

    carryTo(driver, game, second, 0);
    settle();
    // A drop on a taken place puts the new object there and sends the occupant to its origin; the
    // two do not change places.
    EXPECT_EQ(game.arrangement().at(0), second.name());
    EXPECT_EQ(first.seat, -1);
    EXPECT_EQ(first.position(), first.origin) << "the occupant is back on the table";

    // Between the shelves, on the left shelf and back on the table: no place.
    for (const Point foot : {Point{640, 300}, Point{300, 300}, second.origin}) {
        carry(driver, game, second, foot);
        settle();
        EXPECT_EQ(second.seat, -1);
        EXPECT_EQ(second.position(), second.origin);
        EXPECT_EQ(game.arrangement().placeOf(second.name()), -1);
    }
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(DazuvAreRozeTest, AnObjectGrabbedOnItsWayBackIsTheFingers) {
    fillWrongly(0, false);
    driver.waitUntil([this] { return game.isPlaying(); });
    Item& last = *game.items().back();
    // The test means something only while the object still moves, so it stops here if the way back
    // is already over.
    ASSERT_TRUE(last.isTweening()) << "the last object is still on its way";
    carryTo(driver, game, last, 0);
    settle();
    EXPECT_EQ(game.arrangement().at(0), last.name());
    // Had the movement gone on after the grab, it would have carried the object to its origin and
    // not left it at the place.
    EXPECT_EQ(last.position(), game.placePoint(0));
}

TEST_F(DazuvAreRozeTest, AShelfCopiedInTheLastSecondPaysOnceAndStartsNothing) {
    for (int place = 0; place < Arrangement::PLACES - 1; ++place) {
        carryTo(driver, game, itemAt(place), place);
        settle();
    }
    // Eight objects already stand right, so a single drop is left for the last second.
    driver.waitUntil([this] { return activity.remainedTime() <= 1; }, 250s);
    carryTo(driver, game, itemAt(8), 8);
    player->playToTheEnd();
    // 45 for the objects and 20 for the copy, paid a single time and with nothing added for the
    // time.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(65))
        << "the level's end after the time-out still pays";
    EXPECT_EQ(activity.level(), 1);
    for (const Ptr<Item>& item : game.items()) EXPECT_FALSE(item->visible()) << "no next shelf was dealt";
}

TEST_F(DazuvAreRozeTest, ADragCutShortLeavesTheGamePlayable) {
    Item& item = itemAt(0);
    driver.down(item.stageBounds().center());
    driver.move(stageCenter());
    // Touches are shut off in the middle of the drag, and the step gives the game a frame in that
    // state. The finger is lifted after they are back on, when there is no drag left to end.
    game.setTouchable(false);
    driver.step();
    game.setTouchable(true);
    driver.up();
    settle();
    EXPECT_EQ(item.position(), item.origin);
    // The same object must be free to be carried again, not stuck to the broken drag.
    carryTo(driver, game, item, 0);
    settle();
    EXPECT_EQ(game.arrangement().at(0), item.name());
}

class DazuvAreRozeHeightTest : public DazuvAreRozeTest, public testing::WithParamInterface<Size> {
protected:
    // GetParam() is static, so it can be read here although the WithParamInterface base is built
    // after the fixture.
    DazuvAreRozeHeightTest() : DazuvAreRozeTest(GetParam()) {}
};

TEST_P(DazuvAreRozeHeightTest, TheTableAndBothShelvesLieOnTheScreen) {
    const Rect screen = stageRect();
    for (const Ptr<Item>& item : game.items())
        EXPECT_TRUE(screen.contains(item->stageBounds())) << item->name();
    for (const Board* shelf : {&game.leftBoard(), &game.rightBoard()}) {
        EXPECT_TRUE(belowDashboard().contains(shelf->stageBounds())) << shelf->stageBounds().y;
    }
    EXPECT_GE(game.items().front()->stageBounds().y, BaseDashBoard::BOARD_HEIGHT);
}

class DazuvAreRozeDemoTest : public GameFixture<Game>, public testing::WithParamInterface<Size> {
protected:
    // Starts no play, unlike the fixture above, so the test can enter the tutorial itself.
    DazuvAreRozeDemoTest() : GameFixture({.game = "DazuvAreRoze", .size = GetParam()}) {}
};

// The tutorial's band covers more than the dashboard: the demo's shelves and table stand below it.
TEST_P(DazuvAreRozeDemoTest, TheShelvesAndTheObjectsStandBelowTheBandInEveryScene) {
    player->takeTutorial(1);
    const auto& instruction = *driver.find<BaseInstruction>();
    // The demo is looked up once and serves both scenes.
    const auto& demo = dynamic_cast<const Game&>(instruction.demo());
    const Rect below = demoArea(0);
    driver.wait(2s);
    for (const int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        if (scene == 2) {
            player->takeTutorial(2);
            // The second scene is measured when its objects are at rest, not on their way.
            driver.waitUntil([&] { return demo.isSettled(); });
        }
        for (const Board* shelf : {&demo.leftBoard(), &demo.rightBoard()}) {
            EXPECT_TRUE(below.contains(shelf->stageBounds())) << shelf->stageBounds().y;
        }
        for (const Ptr<Item>& item : demo.items()) {
            EXPECT_TRUE(below.contains(item->stageBounds()))
                << item->name() << " at " << item->stageBounds().y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, DazuvAreRozeDemoTest, testing::Values(Size{1280, 720}, Size{1280, 960}),
                         [](const auto& info) {
                             // A test's name may hold no dot, which to_string would write for a
                             // double, so the height becomes an int first: 720.
                             return std::to_string(static_cast<int>(info.param.height));
                         });

INSTANTIATE_TEST_SUITE_P(Heights, DazuvAreRozeHeightTest, testing::Values(Size{1280, 720}, Size{1280, 960}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.height));
                         });

// The title's picture is one and the same at either height, its bottom left corner at the left end of the
// band's top edge; the wallpaper behind it fills the strip.
TEST(DazuvAreRozeTitle, OnePictureStandsWithItsBottomLeftCornerOnTheBandsTopEdge) {
    std::vector<std::vector<Rect>> pictures;
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "DazuvAreRoze", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        // The band's top edge lies at a quarter of the height, 180 or 240.
        const Point corner{0, std::floor(height / 4)};
        std::vector<Rect> pieces;
        for (const Image* image : driver.findAll<Image>()) {
            // The wallpaper fills the strip and differs with the height, so it is left out of the
            // picture's pieces.
            if (!picture.contains(*image) || image->texture() == texture("bird_pattern")) continue;
            // Measured from the corner, the pieces of both heights share one set of coordinates,
            // in which the picture's left and bottom edges are 0.
            pieces.push_back(image->stageBounds().translated({-corner.x, -corner.y}));
        }
        ASSERT_FALSE(pieces.empty()) << height;
        double left = pieces.front().x, bottom = pieces.front().bottom();
        for (const Rect& piece : pieces) {
            left = std::min(left, piece.x);
            bottom = std::max(bottom, piece.bottom());
        }
        EXPECT_NEAR(left, 0, 1e-6) << height;
        EXPECT_NEAR(bottom, 0, 1e-6) << height;
        // Both lists are put in the same order, since they are compared piece by piece below.
        std::ranges::sort(pieces, {}, [](const Rect& piece) { return std::pair{piece.x, piece.y}; });
        pictures.push_back(pieces);
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    for (std::size_t i = 0; i < pictures[0].size(); ++i) {
        EXPECT_NEAR(pictures[0][i].x, pictures[1][i].x, 1e-6) << i;
        EXPECT_NEAR(pictures[0][i].y, pictures[1][i].y, 1e-6) << i;
        EXPECT_NEAR(pictures[0][i].width, pictures[1][i].width, 1e-6) << i;
        EXPECT_NEAR(pictures[0][i].height, pictures[1][i].height, 1e-6) << i;
    }
}

}  // namespace
}  // namespace velko::dazuvareroze
