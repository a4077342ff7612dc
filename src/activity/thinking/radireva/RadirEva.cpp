#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::radireva {
namespace {

constexpr int TIME_LIMIT = 30;
constexpr int TIME_INCREMENT = 10;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -10;
constexpr Color BG_COLOR = 0x26354D;

}  // namespace

/// "Zidadudo Zodaz": a dog walks straight on and turns right where it cannot; stones, arrows and escalators
/// must be placed to lead it to the teleport. Each of seven levels has a countdown of its own.
class RadirEva : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a board of the first level, and lets the player solve it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    int timeLimit() const override;
    void onLevelComplete(const LevelResult& level) override;
};

// The countdown runs on through a lost board, as one for a whole play does; only a win starts it over.
Setup RadirEva::setup() {
    return {
        .backdrop = {.texture = "ripple", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.countdown = Countdown::perPlay,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withStart,
                 .onFail = {.points = FAIL_SCORE},
                 .retry = Retry{},
                 .finish = {.curtainAfter = 1s, .haltsGame = true, .stopsSounds = true},
                 .lateResults = LateResults::ignored},
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "cloud_bank_low" : "cloud_bank_tall"},
    };
}

std::vector<Scene> RadirEva::scenes(Tutorial& tutorial) {
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

void RadirEva::initGame() {
    bgContainer().add<Image>("night_sky");
    bgContainer().add<Image>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "cloud_bank");
    game().prepare(1);
}

void RadirEva::arrangeTitle(Node& picture) {
    picture.add<Image>("stars");
    // Each dog at its own size on a tile of the meadow, where play would stand it, a tile's height above the
    // band's top edge.
    const int dogs = stageRect().width / ISO_TILE.width;
    const double y = (static_cast<int>(scaledHeight()) >> 2) - ISO_TILE.height;
    double top = y;
    for (int dog = 0; dog < dogs; ++dog) {
        const auto ground = makeGround(GROUND_TILE);
        ground->setPosition({dog * ISO_TILE.width, y});
        ground->add<Robot>(turned(Direction::right, dog));
        picture.addChild(ground);
        top = std::min(top, ground->bounds().y);
    }
    // Where a tall screen leaves the sky above the dogs, the night of play hangs there, behind them.
    const auto sky = make<Image>("title_sky");
    if (top >= sky->height()) picture.addChildAt(sky, 1);
}

int RadirEva::timeLimit() const {
    return std::min(TIME_LIMIT + (level() - 1) * TIME_INCREMENT, 2 * TIME_LIMIT);
}

// A win brings the seconds that were left with it.
void RadirEva::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    stopCountdown();
    award(SUCCESS_SCORE + remainedTime());
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RadirEva>(std::move(gameData), host);
}

}  // namespace velko::radireva
