#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::eightsquare {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int WRONG_SCORE = 1;
constexpr Color BG_COLOR = 0x90CAF9;
constexpr Seconds DEMO_STILLS_AFTER = 2s;
/// Where the first scene's farm lies: on the shorter screen its picture's top left corner, the farm seated
/// at the tree line under birds and a far balloon; on the taller one the farm's foot's left end on the
/// meadow, and how large, as large as the paper's share across the screen pays for.
constexpr Point FARM_CORNER{0, 180};
constexpr Point TALL_FARM_FOOT{170, 688};
constexpr double TALL_FARM_SCALE = 0.84;

}  // namespace

/// "Roreva Rare": lay grass plates on a plot of 8 by 8 cells; every full row or column vanishes and brings a
/// point a cell, until five minutes are up or no waiting plate fits.
class EightSquare : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player lay plates until the first line vanishes.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// The board reports only that it is jammed, which ends the play as the clock does.
    void onLevelComplete(const LevelResult& level) override;
};

Setup EightSquare::setup() {
    const Backdrop garden{.fit = Fit::bottom, .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})};
    return {
        .backdrop = garden,
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::atOnce,
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.wrong = WRONG_SCORE, .label = BonusLabel::fresh, .playsSounds = false},
        // The tutorial's plot lies under its sky-blue paper, the moles' garden along its foot.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_garden" : "tutorial_garden_tall"},
    };
}

std::vector<Scene> EightSquare::scenes(Tutorial& tutorial) {
    const auto dealMore = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        demo.start(1);
    };
    const auto stillDemo = [&tutorial] {
        tutorial.sceneScope().after(DEMO_STILLS_AFTER, [&tutorial] { tutorial.demo().setTouchable(false); });
    };
    // The first scene shows a farm on the far hill where the plates wait from the second on, and is gone as
    // it opens.
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    auto farm = make<Image>(tall ? "tutorial_farm" : "tutorial_farm_short");
    if (tall) {
        farm->place({.at = TALL_FARM_FOOT, .anchor = BOTTOM_LEFT, .scale = TALL_FARM_SCALE});
    } else {
        farm->place({.at = FARM_CORNER, .anchor = TOP_LEFT});
    }
    return {
        {.fade = 0.5s, .scenery = farm},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::action, .then = Then::nextScene},
        {.touchable = true, .until = Gate::rightStep, .onFail = dealMore, .then = Then::nextScene},
        {.enter = stillDemo, .until = Gate::playButton},
    };
}

void EightSquare::arrangeTitle(Node& picture) {
    constexpr double MOLE_LIFT = 16;
    constexpr std::array MOLE_XS{320.0, 640.0, 960.0};
    const double bottom = std::floor(scaledHeight() / 4.0);
    picture.add<Image>({.at = {0, bottom}, .anchor = BOTTOM_LEFT}, "field");
    for (int i = 0; i < std::ssize(MOLE_XS); ++i) {
        picture.add<Image>({.at = {MOLE_XS[i], bottom - MOLE_LIFT}, .anchor = BOTTOM_CENTER},
                           "mole" + std::to_string(i + 1));
    }
}

void EightSquare::onLevelComplete(const LevelResult& /*level*/) {
    onTimeOut();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<EightSquare>(std::move(gameData), host);
}

}  // namespace velko::eightsquare
