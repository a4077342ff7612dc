#include <algorithm>
#include <numbers>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::insectfriends {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int NO_LEVELS = 16;
constexpr Color BG_COLOR = 0x006837;
constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 10;
constexpr int FAIL_SCORE = -10;
/// From a tap to the next board's arrival.
constexpr Pauses NEXT_BOARD{.prepareAfter = 1s, .initAfter = 2.5s};

}  // namespace

/// "Ruroze Vedurov": each level lays out one insect more, in new places and turns; tap one that you have not
/// tapped before, sixteen times in two minutes, with three wrong taps allowed.
class InsectFriends : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player tap a first insect, then one not tapped before among five.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// A right insect brings ten points a level, a wrong one costs ten and a trial.
    void onLevelComplete(const LevelResult& level) override;
};

Setup InsectFriends::setup() {
    return {
        .backdrop = {.texture = "grass-texture", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .pauses = NEXT_BOARD,
                 .levelShown = LevelShown::withStart,
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}, .stopsSounds = true},
                 .lateResults = LateResults::ignored},
    };
}

std::vector<Scene> InsectFriends::scenes(Tutorial& tutorial) {
    const auto pick = [&tutorial](int level) {
        return Scene{
            .enter = level > 2 ? Action([&tutorial, level] { tutorial.demo().start(level); }) : Action{},
            .touchable = true,
            .until = Gate::success,
            .onFail =
                [&tutorial, level] {
                    playSound(SOUND_WRONG);
                    tutorial.sceneScope().after(1s, [&tutorial, level] { tutorial.demo().start(level); });
                },
            .onPass = [] { playSound(SOUND_CORRECT); }};
    };
    return {{.enter = tutorial.start(2)}, pick(2), pick(3), tutorial.fadeToPlayButton(1s)};
}

void InsectFriends::arrangeTitle(Node& picture) {
    const int height = scaledHeight();
    picture.add<Image>({.tint = BG_COLOR}, "grass-texture")
        ->tile({stageRect().width, static_cast<double>(height)});
    // The play's sunlit lawn over it, its trees and flowers in the top quarter.
    picture.add<Image>({.alpha = Game::SUNLIT_LAWN}, "lawn_sunlit");
    // A picnic cloth from the top of the screen to the middle of the band, which the insects have come onto,
    // with the picnic set out on it above the band: the tall things in the gaps of the upper row of insects,
    // and where the screen is tall enough, the wide ones above that row.
    const double line = height / 4.0;
    const double width = stageRect().width;
    picture.add<Image>({.touchable = false}, "table_1_red")->tile({width, 2 * line});
    picture.add<Image>({.at = {0, line}, .anchor = BOTTOM_LEFT, .touchable = false},
                       height >= 960 ? "title_picnic" : "title_picnic_cloth");
    // Every insect, a tile apart from the left edge, in turn above and below the band's edge, each turned at
    // random and casting a soft shadow on the cloth.
    constexpr double ROW = 64;
    const std::vector<Texture>& insects = sharedByActivity<Shared>().insects;
    for (int i = 0; i < std::ssize(insects); ++i) {
        picture
            .add<Image>({.at = {static_cast<double>(Game::TILE_SIZE * i), line + (i % 2 == 0 ? -ROW : ROW)},
                         .anchor = CENTER,
                         .rotation = rng().uniform(0.5, 1.5) * std::numbers::pi},
                        insects[i])
            ->setFilter(Filter::dropShadow());
    }
}

void InsectFriends::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) {
        playSound(SOUND_WRONG);
        award(FAIL_SCORE);
        if (loseTrial()) nextBoard();
        return;
    }
    award(SUCCESS_SCORE * this->level());
    // After the last level every sound stops, and only then does this one ring.
    advanceLevel();
    playSound(SOUND_CORRECT);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<InsectFriends>(std::move(gameData), host);
}

}  // namespace velko::insectfriends
