#include "Demo.h"
#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::numberpyramid {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x78506D;
constexpr double BACKDROP_SCALE = 2;
/// The point of the title's pyramid at the middle of the top quarter: the centre of its five floors.
constexpr std::array TITLE_FLOORS{3, 4, 5};
constexpr Seconds TITLE_FLOOR_INTERVAL = 1s;

}  // namespace

/// "Number Pyramid": every block holds the sum of the two beneath it. Each of five levels is a new bottom
/// floor with one number shown; the player types the others, and the seconds left of two minutes count too.
class NumberPyramid : public Activity<Game, Demo> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Explains the rule on three blocks and lets the player find B = C − A.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup NumberPyramid::setup() {
    return {
        .backdrop = {.texture = "desert_bg", .fit = Fit::bottom, .scale = BACKDROP_SCALE},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce,
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
    };
}

std::vector<Scene> NumberPyramid::scenes(Tutorial& tutorial) {
    Scene start = tutorial.fadeToPlayButton(1s);
    return {{},
            {.enter = [&tutorial] { tutorial.demo().ask(); },
             .touchable = true,
             .until = Gate::success,
             .leave = [&tutorial] { tutorial.demo().hidePad(); }},
            start};
}

void NumberPyramid::arrangeTitle(Node& picture) {
    // The whole pyramid that it builds stands in the top half, and each new floor rises from behind the band.
    constexpr int FIRST_FLOORS = 2;
    constexpr double MARGIN = 12;
    const double floors = (FIRST_FLOORS + std::ssize(TITLE_FLOORS)) * Block::BLOCK_HEIGHT;
    const Rect built{0, Pyramid::FRAME_HEIGHT - floors, Pyramid::FRAME_WIDTH, floors};
    const Rect area = Rect{0, 0, stageRect().width, std::floor(stageRect().height / 2)}.inflated(-MARGIN);
    const double scale = std::min(1.0, area.height / built.height);
    const auto pyramid = picture.add<Pyramid>(
        {.at = area.center() - built.center() * scale, .scale = scale, .touchable = false});
    for (int i = 0; i < std::ssize(TITLE_FLOORS); ++i) {
        const int blocks = TITLE_FLOORS[i];
        pyramid->after(TITLE_FLOOR_INTERVAL * i, [&pyramid = *pyramid, blocks] { pyramid.addFloor(blocks); });
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<NumberPyramid>(std::move(gameData), host);
}

}  // namespace velko::numberpyramid
