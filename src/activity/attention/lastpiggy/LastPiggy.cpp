#include <optional>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lastpiggy {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 20;
constexpr int CORRECT_SCORE = 10;
constexpr int BONUS_SCORE = 50;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

/// "Last Piggy": jump piggies over each other until only one is left, in ten pens of twenty seconds each.
class LastPiggy : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player win the sample board.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
    void awardTrialsLeft();
};

Setup LastPiggy::setup() {
    return {
        .backdrop = {.fit = Fit::top},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perTrial,
                 .levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .levelShown = LevelShown::atOnce,
                 .retry = Retry{.costsTrial = true, .pauses = Pauses{.prepareAfter = 0s, .initAfter = 1s}}},
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
        // The tutorial's pen stands in the farmyard at dusk, under the indigo of its paper, with a poplar
        // rising behind the farmhouse and a night cloud with bats above it; on a tall screen sheep leap a
        // fence on the clouds high above the pen.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_farm_short" : "tutorial_farm",
                     .backdrop = Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "tutorial_sky_short"
                                                                                  : "tutorial_sky_tall",
                                          .fit = Fit::top,
                                          .veil = std::nullopt}},
    };
}

std::vector<Scene> LastPiggy::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

void LastPiggy::arrangeTitle(Node& picture) {
    constexpr std::array<std::pair<int, Kind>, 5> ROW{
        {{288, Kind::jump}, {384, Kind::sleep}, {576, Kind::sleep}, {768, Kind::sleep}, {864, Kind::jump}}};
    const Rect area = titleQuarter();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_farm");
    for (const auto& [x, kind] : ROW) picture.add<Piggy>({.at = {x, area.bottom() - TILE_SIZE / 2}}, kind);
}

// A pen won brings the seconds left on its clock; the last also brings the trials that were not needed.
void LastPiggy::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    awardTimeLeft();
    if (isLastLevel()) awardTrialsLeft();
    advanceLevel();
}

void LastPiggy::onTimeOut() {
    // A deciding move that was made in time ends the try by its own result.
    if (!game().isDeciding()) Activity::onTimeOut();
}

void LastPiggy::awardTrialsLeft() {
    const int bonus = (NO_TRIALS - trial()) * BONUS_SCORE;
    if (bonus == 0) return;
    addScore(bonus);
    after(1s, [this, bonus] { showBonusScore("+" + std::to_string(bonus)); });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<LastPiggy>(std::move(gameData), host);
}

}  // namespace velko::lastpiggy
