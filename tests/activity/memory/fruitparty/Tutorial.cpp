#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/memory/fruitparty/Game.h"
#include "engine/ui/Button.h"

namespace velko::fruitparty {
namespace {

/// Where an animal stops, its feet on the foot of the screen, as the play has it.
constexpr double STANDS_AT = 256;

// The night of the tutorial's party, the lawn's things along the foot, the lights under the band and the
// garden behind them, pictures of their own on the dark paper that take no touch, lie clear of the lesson in
// every scene: of the tray and its way down from above as it is dealt (and up as it leaves), of every animal
// where it stands, of the way the collected fruits fly from the tray to it, and of the arrow's and the play
// button's places. Only the garden's tree lies behind the animals' way in, which they walk over, plain on its
// dark bark as on the play's garden. A table laid for the party stands where there is room: under the lights
// on the tall screen, smaller beside the cottage on the short one, and presents lie in the wedge below the
// cottage, on a knoll of moonlit lawn, and a mound of that lawn with night flowers lies at the left, above
// where the animal stands.
TEST(FruitPartyTutorial, ItsNightLiesClearOfTheTrayTheAnimalsAndTheFruitsWay) {
    // Where the tray and its cards lie when they are dealt, seen in the first scene: they rise away in the
    // last.
    std::map<double, Rect> trays;
    std::map<double, std::vector<Point>> cards;
    inEachTutorialScene(
        "FruitParty", {1, 2, 3},
        [&trays, &cards](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const bool tall = height >= TALL_HEIGHT;
            std::vector ours{
                texture("tutorial_lawn"),   texture(tall ? "tutorial_lights_tall" : "tutorial_lights"),
                texture("tutorial_garden"), texture("tutorial_table"),
                texture("tutorial_gifts"),  texture(tall ? "tutorial_knoll_tall" : "tutorial_knoll")};
            std::vector<const Image*> night;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && std::ranges::find(ours, image->texture()) != ours.end())
                    night.push_back(image);
            }
            ASSERT_EQ(night.size(), ours.size());
            std::vector<const Image*> besideTheWayIn;
            std::ranges::copy_if(night, std::back_inserter(besideTheWayIn), [](const Image* picture) {
                return picture->texture() != texture("tutorial_garden");
            });
            for (const Image* picture : night) EXPECT_FALSE(picture->takesTouches());
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            if (scene == 1) {
                const MatchTable& tray = demo.playground();
                trays[height] = tray.stageBounds();
                for (int card = 0; card < tray.board().size(); ++card)
                    cards[height].push_back(tray.card(card).stageBounds().center());
            }
            const Rect tray = trays.at(height);
            std::vector<std::pair<std::string, Rect>> wayIn;
            std::vector<std::pair<std::string, Rect>> places{
                {"the tray's way", Rect{tray.x, 0, tray.width, tray.bottom()}},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the play button", tutorial.playButton().stageBounds()},
            };
            // A collected fruit flies, small, from its card straight to the animal's mouth. The demo deals
            // one board, so only the first animal of the queue comes to it.
            constexpr int STEPS = 32;
            constexpr double FRUIT = 48;
            const Ptr<Customer> guest = Customer::fromData().front();
            const Size size{guest->width(), guest->height()};
            places.emplace_back(
                guest->id() + " where it stands",
                Rect{STANDS_AT - size.width / 2, height - size.height, size.width, size.height});
            wayIn.emplace_back(guest->id() + "'s way in",
                               Rect{0, height - size.height, STANDS_AT + size.width / 2, size.height});
            const Point mouth = guest->mouth() - guest->position() + Point{STANDS_AT, height};
            for (const Point& card : cards.at(height)) {
                for (int step = 0; step <= STEPS; ++step) {
                    const Point at = card + (mouth - card) * (static_cast<double>(step) / STEPS);
                    places.emplace_back("the fruits' way to " + guest->id(),
                                        Rect::around(at, {FRUIT, FRUIT}));
                }
            }
            for (const auto& [what, box] : places) EXPECT_EQ(inkOver(night, box), 0) << what;
            for (const auto& [what, box] : wayIn) EXPECT_EQ(inkOver(besideTheWayIn, box), 0) << what;
            if (scene == 2) {
                // Once it has come, the animal at the tray is that one, and no other comes.
                driver.wait(3s);
                int come = 0;
                for (const Customer* animal : driver.findAll<Customer>()) {
                    if (!tutorial.demo().contains(*animal) || !animal->showing()) continue;
                    ++come;
                    EXPECT_EQ(animal->id(), guest->id());
                }
                EXPECT_EQ(come, 1);
            }
        });
}

// The first scene's bandstand plays on the open lawn, where the animal comes and the fruits fly only from the
// second scene on: it shows in the first alone, behind the demo and taking no touch, clear of the tray and
// its way down from above, of the arrow, the play button and the quit icon.
TEST(FruitPartyTutorial, TheBandstandPlaysInTheFirstSceneAloneBesideTheTray) {
    inEachTutorialScene(
        "FruitParty", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int scene, double) {
            const Image* bandstand = sceneryNamed(driver, tutorial, "tutorial_bandstand");
            if (scene != 1) {
                EXPECT_EQ(bandstand, nullptr);
                return;
            }
            ASSERT_NE(bandstand, nullptr);
            const Rect tray = dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds();
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the tray's way", Rect{tray.x, 0, tray.width, tray.bottom()}});
            expectBare(*bandstand, bare);
        });
}

}  // namespace
}  // namespace velko::fruitparty
