#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::insectcatcher {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = 2;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x008080;
/// The title's strip at 1280x720, which the parade fills.
constexpr double SHORT_STRIP = 180;

}  // namespace

/// "Insect Catcher": steer a bird to the three insects that match the sample, and round all the others, in
/// five ever busier levels.
class InsectCatcher : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player fill the cages of the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;

    /// The birds of the play, the title and the tutorial each take another.
    Ring<std::string_view> _plumages{rng().shuffled(Bird::plumages())};
};

Setup InsectCatcher::setup() {
    const Backdrop garden{.fit = Fit::bottom, .veil = Corners::all({BLACK, 0.1})};
    return {
        .backdrop = garden,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {1s, 1.5s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus = TimeBonus{.clock = ClockAfterBonus::emptied}, .curtainAfter = 2s}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // The tutorial's sky is its teal paper, with a garden of ours along its foot and hollyhocks rising
        // from it at both sides.
        .tutorial = {.scenery = "tutorial_garden",
                     .backdrop = Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "tutorial_margins"
                                                                                  : "tutorial_margins_tall",
                                          .fit = Fit::bottom,
                                          .veil = std::nullopt}},
    };
}

std::vector<Scene> InsectCatcher::scenes(Tutorial& tutorial) {
    return {{.until = Gate::messageShown},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.enter = [&tutorial] { tutorial.demo().prepare(1); }, .until = Gate::playButton}};
}

void InsectCatcher::arrangeDemo(Tutorial& tutorial) {
    // The message band is this much higher than the dashboard, and would cover the top of the plate.
    constexpr double DEMO_Y = 32;
    tutorial.demo().setY(DEMO_Y);
    tutorial.demo().prepare(1);
    tutorial.demo().setPlumage(_plumages.next());
}

void InsectCatcher::initGame() {
    game().setPlumage(_plumages.next());
    game().prepare(1);
}

void InsectCatcher::arrangeTitle(Node& picture) {
    constexpr int BIRD_CELL = 5;
    const Rect area = titleQuarter();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_grass");
    // A tall screen's strip has room over the parade: a bough hangs there from the top edge.
    if (area.height > SHORT_STRIP)
        picture.add<Image>({.at = area.at(TOP_LEFT), .anchor = TOP_LEFT, .touchable = false}, "title_canopy");
    for (int cell = 0; cell * TILE_SIZE < area.width; ++cell) {
        const Point at{(cell + 0.5) * TILE_SIZE, area.bottom() - TILE_SIZE / 2};
        if (cell == BIRD_CELL) {
            picture.add<Bird>({.at = at})->setFrames(_plumages.next());
        } else {
            picture.add<Insect>({.at = at}, cell % Insect::INSECT_TYPES + 1)->fly();
        }
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<InsectCatcher>(std::move(gameData), host);
}

}  // namespace velko::insectcatcher
