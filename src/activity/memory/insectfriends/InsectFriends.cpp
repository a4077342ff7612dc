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
        .backdrop = {.texture = "lawn", .fit = Fit::center, .tint = BG_COLOR},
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
    // The edge of a picnic cloth along the band, which the upper row of insects has come onto, hemmed and
    // casting its shadow on the lawn; where the screen is tall enough, the picnic is set out above it.
    constexpr double CLOTH = 150;
    constexpr double HEM = 8;
    constexpr double PICNIC = 80;
    // Where the picnic has no room above it, the cloth runs to the top of the screen.
    const double line = height / 4.0;
    const bool picnic = line - CLOTH - HEM >= PICNIC;
    const double clothTop = picnic ? line - CLOTH : 0;
    const double width = stageRect().width;
    if (picnic) {
        picture.add<Image>({.at = {0, clothTop - HEM}, .anchor = BOTTOM_LEFT, .touchable = false},
                           "title_picnic");
        picture.add<Quad>({.at = {0, clothTop - HEM}, .alpha = 0.18, .touchable = false}, Size{width, HEM},
                          BLACK);
    }
    picture.add<Image>({.at = {0, clothTop}, .touchable = false}, "table_1_red")
        ->tile({width, line - clothTop});
    if (picnic) picture.add<Quad>({.at = {0, clothTop}, .alpha = 0.7, .touchable = false}, Size{width, HEM});
    // One to a cell of a row across the title's area, so that none is cut by a side; those for which the row
    // has no room would lie beyond the right side, and are left out. They zig-zag on the cloth, above the
    // band.
    constexpr double ZIGZAG = 12;
    const std::vector<Texture>& insects = sharedByActivity<Shared>().insects;
    const Rect area = titleArea();
    const int cells = static_cast<int>(area.width / Game::TILE_SIZE);
    const double cell = area.width / cells;
    // Each as large as its cell holds at any turn, with a soft shadow on the cloth.
    constexpr double FILL = 0.88;
    const double middle = line - CLOTH / 2;
    for (int i = 0; i < std::min<int>(cells, std::ssize(insects)); ++i) {
        const Texture& insect = insects[i];
        const double side = std::min(cell, CLOTH - 2 * ZIGZAG) * FILL;
        picture
            .add<Image>({.at = {area.x + (i + 0.5) * cell, middle + (i % 2 == 0 ? -ZIGZAG : ZIGZAG)},
                         .anchor = CENTER,
                         .scale = side / std::max(insect.width(), insect.height()),
                         .rotation = rng().uniform(0.5, 1.5) * std::numbers::pi},
                        insect)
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
