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

// The tutorial shows the vault too.
Setup PinCracker::setup() {
    const Backdrop vault{.fit = Fit::center};
    return {
        .backdrop = vault,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 2s, .initAfter = 3s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_SUCCESS},
                 .startSound = SOUND_SHUFFLE},
        .tutorial = {.backdrop = vault},
    };
}

std::vector<Scene> PinCracker::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void PinCracker::arrangeTitle(Node& picture) {
    const double line = std::floor(scaledHeight() / 4.0);
    const auto scene = picture.add<Node>();
    const auto safe = scene->add<Safe>();
    safe->setScale(0.6);
    safe->setPosition({stageRect().width / 2 - safe->width() / 2, line - safe->height() / 2});
    scene->add<Image>({.at = {safe->x() - 40, line + safe->height() / 2}, .anchor = BOTTOM_RIGHT}, "thief1");
    scene->add<Image>(
        {.at = {safe->x() + safe->width() + 40, line + safe->height() / 2}, .anchor = BOTTOM_LEFT}, "thief2");
    fitInTitle(*scene, stageRect().width / 2);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<PinCracker>(std::move(gameData), host);
}

}  // namespace velko::pincracker
