#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::colormatch {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int SUCCESS_SCORE = 10;
constexpr int CORRECT_SCORE = 2;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0x692586;
/// Four cards, two of them matching, for the player to clear in the tutorial.
constexpr int TUTORIAL_LEVEL = 5;

}  // namespace

/// "Redud Aroze": touch every animal whose word names its own colour, board after board, for one minute.
class ColorMatch : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the seven colours, then lets the player clear a board of four cards.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ColorMatch::setup() {
    return {
        .backdrop = {.texture = "ColorMatch_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{}},
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
        // The tutorial's purple paper is the evening over the friends' meadow, which keeps to the gaps
        // between the cards.
        .tutorial = {.fade = 0.5s,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_evening" : "tutorial_evening_tall"},
    };
}

std::vector<Scene> ColorMatch::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal(0)},
            {.enter = tutorial.deal(TUTORIAL_LEVEL),
             .touchable = true,
             .until = Gate::success,
             .onFail =
                 [&tutorial] {
                     playSound(SOUND_WRONG);
                     tutorial.deal(TUTORIAL_LEVEL)();
                 },
             .onPass = [] { playSound(SOUND_CORRECT); },
             .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

// Four cards of which none matches: the words of the next four colours, at their size in play, a quarter of
// the width apart and standing a little above the band's edge.
void ColorMatch::arrangeTitle(Node& picture) {
    // The meadow's rainbow and hills behind them.
    constexpr double MEADOW_Y = -230;
    constexpr double RISE = 64;
    picture.setClipRect(Rect{0, 0, stageRect().width, scaledHeight() / 2.0});
    picture.add<Image>({.at = {0, MEADOW_Y}}, "ColorMatch_bg");
    const std::vector<Texture> bodies = textures("furry_");
    const double y = std::floor(scaledHeight() / 4.0) - RISE;
    for (int i = 0; i < 4; ++i) {
        // Its pivot is its centre.
        Card& card = *picture.add<Card>({.at = {256.0 * (i + 1), y}});
        // Always the English words.
        card.update(i + 1, LABELS.at(i + 1), bodies.at(i), false);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ColorMatch>(std::move(gameData), host);
}

}  // namespace velko::colormatch
