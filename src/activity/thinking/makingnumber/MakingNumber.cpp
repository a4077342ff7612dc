#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::makingnumber {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 150;
constexpr int CORRECT_SCORE = 50;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0xB7CDD9;

}  // namespace

/// "Cargo Train": three numbers on a goods train and four operators make the number on the sign; ten
/// problems in 150 seconds, and the seconds left count when all are solved.
class MakingNumber : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the goal, has the player make 9 of 1, 2 and 3, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The train drives in as soon as the tutorial has been built.
    void arrangeDemo(Tutorial& tutorial) override { tutorial.deal(1)(); }
    void arrangeTitle(Node& picture) override;
};

Setup MakingNumber::setup() {
    return {
        .backdrop = {.texture = "bg", .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s}},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.wrong = -WRONG_SCORE, .playsSounds = false},
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_sky" : "tutorial_sky_tall"},
    };
}

std::vector<Scene> MakingNumber::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The rails across the top quarter; on them the sign at the left edge and the train beside it, each at its
// own size.
void MakingNumber::arrangeTitle(Node& picture) {
    const double bottom = std::floor(scaledHeight() / 4.0);
    const auto rails = picture.add<Image>({.touchable = false}, "texture_railroad");
    rails->tile({stageRect().width, rails->texture().size().height});
    rails->setY(bottom - rails->height());
    const auto stop = picture.add<Node>({.at = {0, bottom}, .touchable = false});
    const auto sign = stop->add<Image>("wood_sign");
    sign->setY(-sign->height());
    stop->add<Text>({.at = {0, sign->y() + SIGN_TEXT_Y}}, "STOP",
                    TextStyle{.font = Font::label,
                              .size = SIGN_FONT_SIZE,
                              .color = BLACK,
                              .box = {sign->width(), SIGN_TEXT_HEIGHT}});
    const auto train = stop->add<Train>();
    train->reset({1, 2, 3});
    train->setPosition({sign->width(), 0});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MakingNumber>(std::move(gameData), host);
}

}  // namespace velko::makingnumber
