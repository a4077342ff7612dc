#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zavidarid {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0xFF5722;

}  // namespace

/// "Duzozav Ed Adorod": draw lines that lead a faucet's water into a cup, ten times in three minutes.
class ZaviDarid : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells the story, and lets the player fill the cup of the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
};

Setup ZaviDarid::setup() {
    return {
        .backdrop = {.texture = "wild-west", .veil = Corners::vertical({BLACK, 0.75}, {BLACK, 0.5})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{.pauses = Pauses{.initAfter = 1.5s}},
                 .finish = {.timeBonus = TimeBonus{}, .curtainAfter = 2s}},
        // The tutorial's orange paper is the evening sky over the desert, whose rocks keep to the lower
        // corners.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_desert" : "tutorial_desert_tall",
                     .backdrop =
                         Backdrop{.texture = "tutorial_desert_sky", .fit = Fit::top, .veil = std::nullopt}},
    };
}

std::vector<Scene> ZaviDarid::scenes(Tutorial& tutorial) {
    const auto dealAgain = [&tutorial] {
        tutorial.sceneScope().after(1s, [&tutorial] { tutorial.demo().prepare(1); });
        tutorial.sceneScope().after(1.5s, tutorial.start());
    };
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = dealAgain},
            {.until = Gate::playButton}};
}

void ZaviDarid::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few levels");
    game().prepare(1);
}

// The desert's things in a row at their own size, each in the middle of its equal share of the width,
// standing on the quarter line.
void ZaviDarid::arrangeTitle(Node& picture) {
    const std::vector<Texture> items = textures("desert_item");
    if (items.empty()) return;
    const double slot = std::floor(stageRect().width / static_cast<double>(items.size()));
    const double line = std::floor(scaledHeight() / 4.0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        picture.add<Image>({.at = {slot * (static_cast<double>(i) + 0.5), line}, .anchor = BOTTOM_CENTER},
                           items[i]);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZaviDarid>(std::move(gameData), host);
}

}  // namespace velko::zavidarid
