#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::videzazo {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x004080;

}  // namespace

/// "Videzazo": cover a figure exactly with the seven tangram pieces, turned by quarter turns, as many figures
/// as five minutes allow.
class Videzazo : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the square, lets the player cover it, and praises.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Videzazo::setup() {
    return {
        .backdrop = {.texture = "bg045", .fit = Fit::tiled},
        .paper = {BG_COLOR, "bg045"},
        .dashboard = {.left = DashBox{.label = Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .startSound = SOUND_SHUFFLE},
        .tutorial = {.paper = Paper{BG_COLOR}},
    };
}

// The tutorial's tray lies on the dark blue cloth of its paper, with the things of the play's desk in its
// corners, clear of the tray and of the turn button.
void Videzazo::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
    const auto things = make<Image>(scaledHeight() < TALL_HEIGHT ? "tutorial_desk_short" : "tutorial_desk");
    things->setTouchable(false);
    tutorial.gameContainer().addChildAt(things, 0);
    // Beside them, a pair of compasses below the pencils, a sharpener below the turn button, and a sketchbook
    // below the tray where the screen is tall.
    const auto more =
        make<Image>(scaledHeight() < TALL_HEIGHT ? "tutorial_desk_more_short" : "tutorial_desk_more");
    more->setTouchable(false);
    tutorial.gameContainer().addChildAt(more, 1);
}

std::vector<Scene> Videzazo::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The figures at their own size side by side across the desk, each in the middle of its share of the width
// and standing on the quarter line.
void Videzazo::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_desk");
    const std::vector<Texture> samples = textures("smaple_");
    if (samples.empty()) return;
    const double column = std::floor(stageRect().width / static_cast<double>(samples.size()));
    const double line = scaledHeight() / 4.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Point foot{column * (static_cast<double>(i) + 0.5), line};
        picture.add<Image>({.at = foot, .anchor = BOTTOM_CENTER, .touchable = false}, samples[i]);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Videzazo>(std::move(gameData), host);
}

}  // namespace velko::videzazo
