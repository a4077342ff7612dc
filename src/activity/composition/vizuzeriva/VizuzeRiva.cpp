#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vizuzeriva {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 30;  // for level 1; each level after it has 10 s more, up to 60 s
constexpr int LONGEST_TIME_LIMIT = 60;
constexpr int EXTRA_TIME = 10;
constexpr Color BG_COLOR = 0x1A6887;
constexpr int CORRECT_SCORE = 100;
constexpr int BONUS_SCORE = 10;
constexpr Seconds TIME_LABEL_AFTER = 1s;

constexpr double KING_LEAN = -PI / 6;
constexpr double DRAGON_STRIDE = 128;
/// The row of the bay's picture that the title's figures stand on.
constexpr double TITLE_BAY_FOOT = 540;
/// The wooden tiles that the title floats on the water between the king and the dragon, their path laid
/// and a treasure on each.
constexpr double TITLE_TILE_SCALE = 0.88;
constexpr double TITLE_TREASURE_SCALE = 1.4;
constexpr double TITLE_TILES_LEFT = 400;
constexpr double TITLE_TILES_RISE = 14;  // of their foot, above the band
constexpr std::array<const char*, 3> TITLE_TREASURES{"bonus_1_gem", "bonus_2_coin", "bonus_3_crown"};

}  // namespace

/// "King's Quest": slide the wooden tiles on the water until a path leads the king from his start to the
/// castle; he picks up the treasure on the way. Five layouts, each against its own countdown.
class VizuzeRiva : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the first layout, then lets the player lead the king home on it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup VizuzeRiva::setup() {
    return {
        .backdrop = {.texture = "tex_water", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // The next layout shows 2 s after the walk and starts 3 s later. A walk that ends after the time-out
        // finishes nothing.
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = EXTRA_TIME, .most = LONGEST_TIME_LIMIT},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 2s, .initAfter = 5s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withBoard,
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
    };
}

std::vector<Scene> VizuzeRiva::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.start(1)},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void VizuzeRiva::arrangeTitle(Node& picture) {
    const double foot = scaledHeight() / 4.0;
    // A strip of the bay that the play shows, its beach under the king's feet and its castle behind the
    // dragon.
    const auto bay = picture.add<Node>(Placement{.touchable = false});
    bay->add<Image>({.at = {0, foot - TITLE_BAY_FOOT}}, "bay");
    bay->setClipRect(titleQuarter());
    const double side = 128 * TITLE_TILE_SCALE;
    for (std::size_t i = 0; i < TITLE_TREASURES.size(); ++i) {
        const Point centre{TITLE_TILES_LEFT + (static_cast<double>(i) + 0.5) * side,
                           foot - TITLE_TILES_RISE - side / 2};
        const Placement at{.at = centre, .anchor = CENTER, .scale = TITLE_TILE_SCALE, .touchable = false};
        bay->add<Image>(at, "wood_plate");
        bay->add<Image>(at, "path_0_2");
        bay->add<Image>({.at = centre, .anchor = CENTER, .scale = TITLE_TREASURE_SCALE, .touchable = false},
                        TITLE_TREASURES.at(i));
    }
    const auto king = picture.add<Image>({.at = {256, foot}}, "icon_king");
    king->setPivot({41, king->texture().height()});
    const auto dragon = picture.add<Image>({.at = {960, foot}, .anchor = BOTTOM_CENTER}, "icon_dragon");
    Timeline& round = picture.timeline().repeat();
    round.addAt(0s, *king, 2s).to(ROTATION, KING_LEAN).ease(ease::cubicOut);
    round.addAt(0s, *dragon, 2s).by(X, -DRAGON_STRIDE).ease(ease::cubicOut);
    round.addAt(2s, *king, 2s).to(ROTATION, 0).ease(ease::cubicIn);
    round.addAt(3s, *dragon, 2s).by(X, DRAGON_STRIDE).ease(ease::cubicOut);
}

void VizuzeRiva::onUpdateScore(const LevelResult& /*step*/) {
    playSound(SOUND_SELECT);
    award(BONUS_SCORE);
}

void VizuzeRiva::onLevelComplete(const LevelResult& /*level*/) {
    stopCountdown();
    playSound(SOUND_CORRECT);
    showBonusScore("+" + std::to_string(CORRECT_SCORE));
    addScore(CORRECT_SCORE);
    // The seconds left count at once; their label follows.
    payTimeBonus({.pointsAfter = 0s, .labelAfter = TIME_LABEL_AFTER});
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VizuzeRiva>(std::move(gameData), host);
}

}  // namespace velko::vizuzeriva
