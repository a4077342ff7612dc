#include <numbers>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/motion/Timeline.h"

namespace velko::oneliner {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 10;
constexpr Color BG_COLOR = 0x004080;
/// The tutorial's sky starts just below its band of three lines, and right of the ghosts' cells.
constexpr Point TUTORIAL_SKY{590, 148};

}  // namespace

/// "Vozuduv Ozera": trace the figure on a ghost's face in one stroke to make the ghost vanish, as many
/// times as three minutes allow; later figures are worth more.
class OneLiner : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player choose a ghost and trace its figure.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

// The tutorial's ghosts hover in a night sky of its blue paper, over a graveyard along its foot.
Setup OneLiner::setup() {
    return {
        .backdrop = {.texture = "bg", .fit = Fit::top, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {},
        .flow = {.timeLimit = TIME_LIMIT,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .startSound = SOUND_SHUFFLE},
        .tutorial = {.maxLine = 3,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_graves" : "tutorial_graves_tall"},
    };
}

std::vector<Scene> OneLiner::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::action, .then = Then::nextScene},
            {.touchable = true, .until = Gate::success, .then = Then::nextScene},
            {},
            tutorial.fadeToPlayButton()};
}

void OneLiner::arrangeDemo(Tutorial& tutorial) {
    constexpr double DEMO_SCALE = 0.9;
    constexpr double DEMO_X = 63;
    tutorial.demo().prepare(1);
    tutorial.demo().place({.at = {DEMO_X, scaledHeight() / 10.0}, .scale = DEMO_SCALE});
    // Stars in the gap between the ghosts' cells and the figure and above the figure, and the moon in its
    // corner.
    const auto sky = make<Image>("tutorial_sky");
    sky->place({.at = TUTORIAL_SKY, .touchable = false});
    tutorial.gameContainer().addChildAt(sky, 0);
    // Before the moon, the graveyard's old tree between the figure and the right edge, bats, and a signpost
    // in the gap below the Play button.
    const auto tree =
        make<Image>(scaledHeight() < TALL_HEIGHT ? "tutorial_old_tree" : "tutorial_old_tree_tall");
    tree->place({.at = {}, .touchable = false});
    tutorial.gameContainer().addChildAt(tree, 1);
}

// Between two graves, four ghosts bob in turn, under the moon.
// The graves at the two edges and the ghosts between them are centred on the band's edge; each bob brings a
// ghost down by half its height, behind the band, and back.
void OneLiner::arrangeTitle(Node& picture) {
    constexpr std::array XS{160, 480, 800, 1120};
    constexpr Seconds ROUND = 5s;
    const double y = titleQuarter().bottom();
    picture.add<Image>({.at = {0, y}, .anchor = BOTTOM_LEFT, .touchable = false}, "title_night");
    picture.add<Image>({.at = {0, y}, .anchor = CENTER_LEFT, .touchable = false}, "rip_1");
    picture.add<Image>({.at = {stageRect().width, y}, .anchor = CENTER_RIGHT, .touchable = false}, "rip_2");
    std::vector<Texture> ghosts = textures("ghost_");
    rng().shuffle(ghosts);
    for (int i = 0; i < std::ssize(XS); ++i) {
        const auto ghost =
            picture.add<Image>({.at = {XS[i], y}, .anchor = CENTER, .touchable = false}, ghosts.at(i));
        const double drop = ghost->height() / 2;
        auto& bob = picture.timeline();
        bob.addAt(Seconds(i), *ghost, 1s).by(Y, drop).ease(ease::elasticOut);
        bob.addAt(Seconds(i + 1), *ghost, 1s).by(Y, -drop).ease(ease::elasticIn);
        bob.callAt(ROUND, [] {}).repeat();
    }
}

// There are no levels to go on to: each traced figure is worth more than the one before it in the data file.
void OneLiner::onLevelComplete(const LevelResult& /*level*/) {
    playSound(SOUND_CORRECT);
    award(SUCCESS_SCORE + game().playground().clearedLevel() + 1);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<OneLiner>(std::move(gameData), host);
}

}  // namespace velko::oneliner
