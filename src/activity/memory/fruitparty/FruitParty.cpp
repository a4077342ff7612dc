#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fruitparty {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 10;  // times the level
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0x032608;
/// The foot of the tutorial's band of two lines, where its lights hang from.
constexpr double BAND_FOOT = 96;
/// How much lower the garden behind the lights lies on a tall screen, below where their string sags.
constexpr double TALL_GARDEN_DROP = 120;
/// Where the table laid for the party stands on a tall screen: between the tree and the cottage, above the
/// tallest animal's ears.
constexpr Point TALL_TABLE_AT{168, 228};
/// On a short screen the tallest animal's ears come higher, so the table stands smaller beside the cottage,
/// under the moon, between where the animals stand, the way the fruits fly and the play button.
constexpr Point SHORT_TABLE_AT{560, 178};
constexpr double SHORT_TABLE_SCALE = 0.5;
/// Where the presents lie, under the cottage and above the way the collected fruits fly, which leaves a
/// wedge there that is deeper on a tall screen.
constexpr Point TALL_GIFTS_AT{420, 442};
constexpr Point SHORT_GIFTS_AT{420, 300};
constexpr double SHORT_GIFTS_SCALE = 0.68;
/// Where the bandstand of the first scene stands, on the open lawn below the mound, left of the tray.
constexpr Point SHORT_BANDSTAND_AT{86, 330};
constexpr Point TALL_BANDSTAND_AT{80, 566};
constexpr double TALL_BANDSTAND_SCALE = 1.08;

}  // namespace

/// "Fruit Party": remember where the fruits lay and collect whole sets of them for a hungry animal, for two
/// minutes.
class FruitParty : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    /// A set is worth more on every level.
    void onUpdateScore(const LevelResult& step) override;
};

Setup FruitParty::setup() {
    return {
        .backdrop = {.texture = "meadow_bg", .fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::withBoard},
        // The tutorial's party is at night, on the dark lawn of its paper.
        .tutorial = {.scenery = "tutorial_lawn"},
    };
}

void FruitParty::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
    // Lights strung from a tree at the left under the band, behind the demo; its fronds hang lower where the
    // screen is taller.
    const auto lights =
        make<Image>(scaledHeight() >= TALL_HEIGHT ? "tutorial_lights_tall" : "tutorial_lights");
    lights->place({.at = {0, BAND_FOOT}, .touchable = false});
    tutorial.gameContainer().addChildAt(lights, 0);
    // Behind them the garden beyond the party: the tree's trunk down the left edge and a cottage far off.
    const auto garden = make<Image>("tutorial_garden");
    garden->place(
        {.at = {0, BAND_FOOT + (scaledHeight() >= TALL_HEIGHT ? TALL_GARDEN_DROP : 0)}, .touchable = false});
    tutorial.gameContainer().addChildAt(garden, 0);
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    const auto table = make<Image>("tutorial_table");
    table->place({.at = tall ? TALL_TABLE_AT : SHORT_TABLE_AT,
                  .scale = tall ? 1 : SHORT_TABLE_SCALE,
                  .touchable = false});
    tutorial.gameContainer().addChildAt(table, 1);
    const auto gifts = make<Image>("tutorial_gifts");
    gifts->place({.at = tall ? TALL_GIFTS_AT : SHORT_GIFTS_AT,
                  .scale = tall ? 1 : SHORT_GIFTS_SCALE,
                  .touchable = false});
    tutorial.gameContainer().addChildAt(gifts, 1);
    // Under them all, moonlight on the lawn below the cottage and the table.
    const auto knoll = make<Image>(tall ? "tutorial_knoll_tall" : "tutorial_knoll");
    knoll->place({.at = {0, BAND_FOOT}, .touchable = false});
    tutorial.gameContainer().addChildAt(knoll, 0);
}

// The animal comes and the collected fruits fly only from the second scene on: in the first, a bandstand
// plays on the open lawn where they will be.
std::vector<Scene> FruitParty::scenes(Tutorial& tutorial) {
    std::vector<Scene> scenes = matchScenes(tutorial);
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    auto bandstand = make<Image>("tutorial_bandstand");
    bandstand->place({.at = tall ? TALL_BANDSTAND_AT : SHORT_BANDSTAND_AT,
                      .scale = tall ? TALL_BANDSTAND_SCALE : 1,
                      .touchable = false});
    scenes.front().scenery = bandstand;
    return scenes;
}

void FruitParty::arrangeTitle(Node& picture) {
    const Rect area = titleQuarter();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "buffet");
    // Each fruit stands on the band's edge at the left end of its share of the whole width.
    const std::vector<Texture> fruits = textures("fruit_");
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        const double x = i * std::trunc(area.width / fruits.size());
        picture.add<Image>({.at = {x, area.bottom()}, .anchor = BOTTOM_LEFT}, fruits[i]);
    }
}

void FruitParty::newLevel() {
    game().prepare(1);
    Activity::newLevel();
}

void FruitParty::onUpdateScore(const LevelResult& step) {
    Activity::onUpdateScore({step.result, step.result == SUCCESS ? SUCCESS_SCORE * level() : FAIL_SCORE});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FruitParty>(std::move(gameData), host);
}

}  // namespace velko::fruitparty
