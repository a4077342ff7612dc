#include <cmath>
#include <numbers>

#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::vudodozorivuv {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int FRUIT_SCORE = 1;
constexpr int CORRECT_SCORE = 25;
constexpr int WRONG_SCORE = -5;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x005B97;
constexpr Seconds TIME_BONUS_AFTER = 0.5s;
constexpr Seconds GAME_OVER_AFTER = 1s;
/// The tutorial's demo stands under its message band, with this margin all round.
constexpr double DEMO_MARGIN = 12;
constexpr double BAND_HEIGHT = 96;

constexpr double TITLE_HERO_X = 128;
constexpr double TITLE_ITEMS_X = 320;
constexpr double TITLE_ITEMS_WIDTH = 960;
constexpr double TITLE_ITEM_SCALE = 0.75;
constexpr double TITLE_BOB = 50;
constexpr Seconds TITLE_BOB_TIME = 1s;

}  // namespace

/// "Vudodo Zorivuv": fly a hungry giraffe up and down through streams of fruit, and whenever three balloons
/// come, into the one that does not belong with the other two, in three minutes.
class VudodoZorivuv : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player fly, eat and answer the first question right.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
};

Setup VudodoZorivuv::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::time}, .center = std::nullopt, .right = DashBox{Label::score}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = TIME_BONUS_AFTER},
                            .curtainAfter = GAME_OVER_AFTER}},
        .scoring = {.label = BonusLabel::fresh},
        .tutorial = {.band = InstructionLayout::Band::top, .maxLine = 2},
    };
}

std::vector<Scene> VudodoZorivuv::scenes(Tutorial& tutorial) {
    const Action prepareAfresh = [&tutorial] { tutorial.demo().prepare(1); };
    return {
        {.enter = prepareAfresh},
        {.enter = tutorial.deal(1),
         .touchable = true,
         .until = Gate::action,
         .onPass = [&tutorial] { tutorial.demo().stop(); },
         .previousArrow = true},
        {.until = Gate::playButton, .previousArrow = true},
    };
}

// The demo is the whole playground, shrunk under the band so that its score board shows.
void VudodoZorivuv::arrangeDemo(Tutorial& tutorial) {
    const double height = scaledHeight();
    const double scale = (height - BAND_HEIGHT - 2 * DEMO_MARGIN) / height;
    Game& demo = tutorial.demo();
    demo.setScale(scale);
    demo.setPosition({std::round(stageRect().width * (1 - scale) / 2), BAND_HEIGHT + DEMO_MARGIN});
    demo.prepare(1);
}

void VudodoZorivuv::arrangeTitle(Node& picture) {
    const double height = scaledHeight();
    const double quarter = scaledHeight() >> 2;
    const auto hero = picture.add<Hero>({.at = {TITLE_HERO_X, quarter}});
    hero->tween(*hero, TITLE_BOB_TIME).by(Y, -TITLE_BOB).ease(ease::quadInOut).yoyo(FOREVER);

    const std::vector<Texture> food = textures("item_");
    const int count = static_cast<int>(food.size());
    const double gap = std::floor(TITLE_ITEMS_WIDTH / count);
    for (int i = 0; i < count; ++i) {
        const double wave = std::sin(4 * std::numbers::pi * i / count);
        picture.add<Image>({.at = {TITLE_ITEMS_X + gap * i, quarter + height * 0.125 * wave},
                            .anchor = CENTER,
                            .scale = TITLE_ITEM_SCALE},
                           food[i]);
    }
    picture.setTouchable(false);
}

void VudodoZorivuv::onUpdateScore(const LevelResult& step) {
    if (step.result != SUCCESS) return award(WRONG_SCORE);
    award(game().playground().lastStep() == Step::fruit ? FRUIT_SCORE : CORRECT_SCORE);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VudodoZorivuv>(std::move(gameData), host);
}

}  // namespace velko::vudodozorivuv
