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
constexpr double TITLE_WIDTH = 640;
constexpr double TITLE_SHRINK = 0.8;
constexpr double TITLE_MARGIN = 12;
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
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup VeviRadezar::setup() {
    return {
        .backdrop = {.texture = "full_bg", .fit = Fit::center},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{Label::level}, .right = DashBox{Label::score}},
        .flow = {.levelShown = LevelShown::atOnce},
        .scoring = {.playsSounds = false},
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
    const double height = scaledHeight();
    demo.place({.at = {std::floor(stageRect().width * (1 - DEMO_SCALE) / 2),
                       std::floor(height * (1 - DEMO_SCALE) / 2)},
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

void VeviRadezar::arrangeTitle(Node& picture) {
    const auto tower = picture.add<Node>();
    double width = TITLE_WIDTH;
    int i = 0;
    for (const std::string& texture : assets().textureNames("cake_")) {
        const auto layer = tower->add<Image>(texture);
        const double height = layer->texture().size().height;
        layer->tile({std::floor(width), height});
        layer->setAnchor(CENTER);
        layer->setPosition({0, -height / 2 - height * i++});
        width = std::floor(width * TITLE_SHRINK);
    }
    // Every layer shows, above the band: the tower is as tall as the top quarter of the screen allows.
    tower->fitInto(titleArea(TITLE_MARGIN));
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VeviRadezar>(std::move(gameData), host);
}

}  // namespace velko::veviradezar
