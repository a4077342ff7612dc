#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::sortingspheres {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int CORRECT_SCORE = 100;
constexpr int WRONG_SCORE = -20;
constexpr Color BG_COLOR = 0x730B11;

constexpr double DEMO_SCALE = 0.9;
constexpr double DEMO_X = 63;
constexpr double DEMO_TOP = 0.1;  // of the screen's height

/// The demo's tubes tell the tutorial what the player did, each with the number of the scene it ends.
Action awaitStep(Tutorial<Game>& tutorial, int scene) {
    return [&tutorial, scene] {
        tutorial.sceneScope().listen(tutorial.demo(), INSTRUCTION_STEP, [&tutorial, scene](int step) {
            if (step == scene) tutorial.signal();
        });
    };
}

}  // namespace

/// "Rarizod Odaz": sort coloured spheres into test tubes, four of one colour to a tube, on five racks under
/// one countdown.
class SortingSpheres : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Walks the player through the first rack, one move at a time.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup SortingSpheres::setup() {
    const Backdrop laboratory{.fit = Fit::center};
    return {
        .backdrop = laboratory,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // The Retry button stands in the corner, beside the level.
        .playNeedsCorner = true,
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s},
                            .curtainAfter = 1.5s},
                 .startSound = SOUND_SHUFFLE},
        // The tutorial's tubes stand on a table of our own, against the deep red wall of its paper.
        .tutorial = {.fade = 0.5s,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_lab" : "tutorial_lab_tall"},
    };
}

std::vector<Scene> SortingSpheres::scenes(Tutorial& tutorial) {
    const Action dealAgain = tutorial.deal(1);
    const auto move = [&](Action enter) {
        return Scene{.enter = std::move(enter),
                     .touchable = true,
                     .until = Gate::signal,
                     .onFail = dealAgain,
                     .then = Then::nextScene};
    };
    const Action start = tutorial.start();
    return {{},
            move([start, lifted = awaitStep(tutorial, 2)] {
                start();
                lifted();
            }),
            move(awaitStep(tutorial, 3)),
            {.touchable = true, .until = Gate::success, .onFail = dealAgain, .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

void SortingSpheres::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.setScale(DEMO_SCALE);
    demo.setPosition({DEMO_X, DEMO_TOP * scaledHeight()});
}

// The tubes stand on the laboratory's bench, as tall as the strip above the name lets them stand whole, with
// its glassware between them; the shorter screen's strip has a laboratory of its own, whose glassware stays
// smaller than its shorter tubes.
void SortingSpheres::arrangeTitle(Node& picture) {
    constexpr int TUBES = 5;
    constexpr double BENCH = 14;  // the bench's top, above the foot of the strip
    constexpr double TOP = 3;
    constexpr double GLASS = 376;  // the foot of a tube's glass, in its own units
    const std::vector<std::vector<int>> layout{{1, 0, 1, 0}, {0, 1, 2, 2}, {2, 1, 2, 0}};
    const Rect quarter = titleQuarter();
    constexpr double TALL_STRIP = 240;  // the height the laboratory "title_lab" is drawn for
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT},
                       quarter.height < TALL_STRIP ? "title_lab_low" : "title_lab");
    const double scale = (quarter.bottom() - BENCH - TOP) / GLASS;
    const double pitch = stageRect().width / TUBES;
    for (int index = 0; index < TUBES; ++index) {
        const auto tube = picture.add<TestTube>({.at = {pitch * (index + 0.5), TOP}, .scale = scale});
        if (index < std::ssize(layout)) {
            for (const int type : layout[index]) tube->add(make<Sphere>(type));
        }
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<SortingSpheres>(std::move(gameData), host);
}

}  // namespace velko::sortingspheres
