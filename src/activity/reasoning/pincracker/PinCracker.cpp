#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::pincracker {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 50;
constexpr Color BG_COLOR = 0x730B11;

}  // namespace

/// "Duzizerozov": guess the four different digits that open a safe, from what each guess shows under its
/// digits, safe after safe, for three minutes.
class PinCracker : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the safe, lets the player crack one, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup PinCracker::setup() {
    return {
        .backdrop = {.fit = Fit::center},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 2s, .initAfter = 3s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_SUCCESS},
                 .startSound = SOUND_SHUFFLE},
        // The tutorial shows the vault too, its walls the dark red of its paper.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "vault_tutorial_short" : "vault_tutorial"},
    };
}

std::vector<Scene> PinCracker::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The two thieves stand at the shut safe in the vault, between the stacks of gold.
void PinCracker::arrangeTitle(Node& picture) {
    constexpr double FLOOR = 44;
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_vault");
    const double floor = quarter.bottom() - FLOOR / 2;
    const double tall = floor - 14;
    const auto safe = picture.add<Safe>();
    safe->setScale(tall / safe->height());
    safe->setPosition(
        {std::floor(quarter.center().x - safe->width() / 2), std::floor(floor - safe->height())});
    const auto thief1 = picture.add<Image>({.at = {safe->x() - 24, floor}, .anchor = BOTTOM_RIGHT}, "thief1");
    thief1->setScale(tall * 0.92 / thief1->height());
    const auto thief2 =
        picture.add<Image>({.at = {safe->bounds().right() + 24, floor}, .anchor = BOTTOM_LEFT}, "thief2");
    thief2->setScale(tall * 0.8 / thief2->height());
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<PinCracker>(std::move(gameData), host);
}

}  // namespace velko::pincracker
