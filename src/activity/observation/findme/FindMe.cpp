#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findme {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0x39B54A;
constexpr int TITLE_POINTERS = 9;

}  // namespace

/// "Vode Vi": among a crowd of walking ants, find the only one that wears a tie, crowd after crowd for two
/// minutes.
class FindMe : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player find the ant with the tie in a small crowd.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup FindMe::setup() {
    return {
        .backdrop = {.fit = Fit::bottom, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
    };
}

std::vector<Scene> FindMe::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.start(1),
         .touchable = true,
         .until = Gate::success,
         .onPass = [&tutorial] { tutorial.demo().stop(); }},
        {.until = Gate::playButton},
    };
}

// All the ants of the row point at the one with the tie.
void FindMe::arrangeTitle(Node& picture) {
    const double y = std::floor(scaledHeight() / 4);
    picture.add<Somebody>({.at = {640, y}}, true);
    for (int i = 0; i < TITLE_POINTERS; ++i) {
        picture.add<Somebody>({.at = {PlayGround::TILE_WIDTH * i + 32, y}}, false)
            ->changeOrientation(Pose::pointRight);
        picture.add<Somebody>({.at = {PlayGround::TILE_WIDTH * (i + 11) + 32, y}}, false)
            ->changeOrientation(Pose::pointLeft);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FindMe>(std::move(gameData), host);
}

}  // namespace velko::findme
