#include "Game.h"
#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"

namespace velko::whoseshadow {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x767812;
constexpr double TITLE_PITCH = 128;

}  // namespace

/// "Shopaholic": each guest carries the silhouette of what it wants, and the clerk finds it among the
/// eleven goods on the shelves; five sales a level, bags, then glasses, then hats, in three minutes.
class WhoseShadow : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the stocked shelves, lets the player serve five guests, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The shop as play shows it, shrunk under the band.
    void arrangeDemo(Tutorial& tutorial) override { placeBelowBand(tutorial.demo()); }
    void arrangeTitle(Node& picture) override;
};

Setup WhoseShadow::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s,
                            .haltsGame = true}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = -WRONG_SCORE, .playsSounds = false},
    };
}

std::vector<Scene> WhoseShadow::scenes(Tutorial& tutorial) {
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// One kind of goods, every picture of it in a row standing on the veil.
void WhoseShadow::arrangeTitle(Node& picture) {
    const std::vector<std::string> kinds = splitTrimmed(dataXML().text("candidates"));
    const std::string& kind = kinds.at(rng().below(static_cast<int>(kinds.size())));
    const std::vector<std::string> names = assets().textureNames(kind);
    const double y = std::floor(scaledHeight() / 4.0);
    for (int i = 0; i < std::ssize(names); ++i) {
        picture.add<Image>({.at = {TITLE_PITCH * i + TITLE_PITCH / 2, y}, .anchor = BOTTOM_CENTER},
                           std::string_view(names[i]));
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WhoseShadow>(std::move(gameData), host);
}

}  // namespace velko::whoseshadow
