#include <string_view>
#include <utility>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"

namespace velko::didorivuz {
namespace {

constexpr int TIME_LIMIT = 100;
constexpr Color BG_COLOR = 0x4AA5FF;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr double TITLE_SCALE = 0.75;
constexpr double TITLE_X = 0.7;  // of the screen's width
constexpr int TITLE_LEVEL = 2;
/// As large as a tall screen's quarter takes them, a little smaller than the turntable; a short one shrinks
/// them.
constexpr double TEA_SCALE = 1.2;
constexpr double TEA_MARGIN = 10;
/// Across the title, left of the turntable: the teapot, a pot of honey and a cup; nothing of the fruit that
/// the saucers' patterns are made of, which the child tells apart on them.
constexpr std::pair<std::string_view, double> TEA_THINGS[] = {
    {"tea_pot", 166}, {"tea_honey", 366}, {"tea_cup", 551}};

}  // namespace

/// "Dido Rivuz": three saucers circle one in the middle; touch the one whose pattern is the middle one's,
/// set after set, for a hundred seconds.
class DidoRivuz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Two sets to practise on, one colour and then two, and off to play.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup DidoRivuz::setup() {
    return {
        .backdrop = {.texture = "table_cover_3", .fit = Fit::tiled},
        .paper = {BG_COLOR, "table_cover_3"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {},
                 .retry = Retry{},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // The tea set lies on the blue cloth of the tutorial's own paper.
        .tutorial = {.scenery =
                         scaledHeight() < TALL_HEIGHT ? "tea_setting_tutorial_short" : "tea_setting_tutorial",
                     .paper = Paper{BG_COLOR}},
    };
}

std::vector<Scene> DidoRivuz::scenes(Tutorial& tutorial) {
    const auto practise = [&tutorial](int level) {
        return Scene{.enter = tutorial.deal(level), .touchable = true, .until = Gate::rightStep};
    };
    return {practise(1), practise(2), {.until = Gate::playButton}};
}

// A tea table across the top quarter of the screen, above the band: the tea things set out on its cloth, and
// on its tray the circle that the saucers sweep.
void DidoRivuz::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.add<Image>("cloth_tile")->tile(quarter.size());
    const auto hem = picture.add<Image>("lace_hem");
    hem->tile({quarter.width, hem->height()});
    hem->setY(quarter.bottom() - hem->height());
    for (const auto& [name, across] : TEA_THINGS) {
        fitInTitle(*picture.add<Image>({.anchor = CENTER, .scale = TEA_SCALE}, name), across, TEA_MARGIN);
    }

    const auto turntable = picture.add<Image>({.anchor = CENTER}, "turntable");
    const auto playground = picture.add<PlayGround>();
    const LevelData data = levelData(TITLE_LEVEL);
    playground->make(makeProblems(data, assets().textureNames("shape_"), rng()), data);
    playground->place({.at = {stageRect().width * TITLE_X, static_cast<double>(scaledHeight() >> 2)},
                       .scale = TITLE_SCALE});
    turntable->setPosition(playground->position());
    turntable->setScale(playground->scaleX());
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DidoRivuz>(std::move(gameData), host);
}

}  // namespace velko::didorivuz
