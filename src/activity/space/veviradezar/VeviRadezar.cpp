#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"

namespace velko::veviradezar {
namespace {

constexpr Color BG_COLOR = 0x8ABFC6;
constexpr int LEVEL_SCORE = 10;
constexpr int LAYERS_TO_LEARN = 5;
constexpr double DEMO_SCALE = 0.75;
/// The title's tower: its foot layer's width, and how much of each layer's width the next one keeps.
constexpr double TOWER_FOOT = 640;
constexpr double TOWER_NARROWING = 0.8;
constexpr Pauses AT_ONCE{.prepareAfter = 0s, .initAfter = 0s};

}  // namespace

/// "Vevi Radezar": drop each sliding cake layer onto the one below; what overhangs is cut away, until a
/// layer misses the cake altogether.
class VeviRadezar : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player land five layers, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo stands as the play does, its dish on the foot of the screen.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

// The tutorial builds its cake in the bakery too, just as the play does, before the wall of its own paper.
Setup VeviRadezar::setup() {
    return {
        .backdrop = {.texture = "full_bg", .fit = Fit::center},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{Label::level}, .right = DashBox{Label::score}},
        .flow = {.levelShown = LevelShown::atOnce},
        .scoring = {.playsSounds = false},
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "bakery_tutorial_short" : "bakery_tutorial"},
    };
}

// A landed layer brings ten more, unseen, and the next layer at once; a miss ends the play.
void VeviRadezar::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    if (level.result != SUCCESS) return showGameOver();
    addScore(LEVEL_SCORE);
    setLevel(BaseActivity::level() + 1);
    nextBoard(AT_ONCE);
}

std::vector<Scene> VeviRadezar::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::success,
             .times = LAYERS_TO_LEARN,
             .onFail = tutorial.deal(1)},
            {.until = Gate::playButton}};
}

void VeviRadezar::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const Size stage{stageRect().width, static_cast<double>(scaledHeight())};
    demo.place({.at = {stage.width * (1 - DEMO_SCALE) / 2, stage.height * (1 - DEMO_SCALE) / 2},
                .scale = DEMO_SCALE});
    demo.prepare(1);
    // Until the fifth, each landed layer brings the next at once, sliding on the way the last one went.
    // The tutorial hears the landing after this does: what it makes of it shows a moment later.
    demo.listen(LEVEL_COMPLETE, [&demo](const LevelResult& level) {
        if (level.result != SUCCESS) return;
        demo.after(0s, [&demo] {
            if (demo.touchable()) demo.start(demo.level() + 1);
        });
    });
}

// The bakery's counter along the band, and before it a tower of every layer of the play, each on the one
// before and narrower, its middle on the quarter line.
void VeviRadezar::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_bakery");
    const std::vector<std::string> layers = assets().textureNames("cake_");
    const double height = texture(layers.front()).height();
    const auto tower = picture.add<Node>();
    double width = TOWER_FOOT;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        tower->add<Cake>({.at = {0, -height * static_cast<double>(i)}}, layers[i], width);
        width = std::trunc(width * TOWER_NARROWING);
    }
    tower->setPivot(tower->localBounds().center());
    tower->setPosition({stageCenter().x, static_cast<double>(scaledHeight() >> 2)});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VeviRadezar>(std::move(gameData), host);
}

}  // namespace velko::veviradezar
