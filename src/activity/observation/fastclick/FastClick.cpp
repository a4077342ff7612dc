#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fastclick {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr Color BG_COLOR = 0x003863;
constexpr double DEMO_SCALE = 0.9;
constexpr int DEMO_TOUCHES = 10;
constexpr int TITLE_FLOWERS = 10;
constexpr double TITLE_SPACING = 128;
/// Each flower of the title is this many frames older than the one before, so that the row blooms out of
/// step.
constexpr int TITLE_STAGGER = 2;

}  // namespace

/// "Zudez Arudid": flowers spring up all over the lawn and fade again; touch them for a minute, the sooner
/// the better, as a young flower is worth more.
class FastClick : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the flowers, lets the player pick ten of them, and tells why young ones pay more.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// The board floats the points itself.
    void onUpdateScore(const LevelResult& step) override { addScore(step.score.value_or(0)); }
};

Setup FastClick::setup() {
    return {
        .backdrop = {.texture = "FastClick_bg"},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.playsSounds = false},
    };
}

std::vector<Scene> FastClick::scenes(Tutorial& /*tutorial*/) {
    return {
        {},
        {.touchable = true, .until = Gate::anyStep, .times = DEMO_TOUCHES, .then = Then::nextScene},
        {.fade = 0.5s},
        {.until = Gate::playButton},
    };
}

// The flowers come from the tutorial's start and run on through all its scenes.
void FastClick::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.place({.at = {63, 0.1 * scaledHeight()}, .scale = DEMO_SCALE});
    demo.start(1);
}

// The row blooms in the strip above the title's band, small enough that a flower in full bloom fits it.
void FastClick::arrangeTitle(Node& picture) {
    const Rect area = titleArea();
    const double scale = area.height / (2 * Circle::MAX_RAD);
    std::vector<Circle*> row;
    // Evenly across, so that the last one blooms whole before the right edge.
    const double spacing = std::min(TITLE_SPACING, area.width / (TITLE_FLOWERS + 1));
    for (int i = 0; i < TITLE_FLOWERS; ++i) {
        row.push_back(
            picture.add<Circle>({.at = {spacing * (i + 1), area.center().y}, .scale = scale}).get());
        row.back()->setCounter(Circle::TOTAL_COUNT - TITLE_STAGGER * i);
    }
    picture.eachFrame([row = std::move(row)] {
        for (Circle* flower : row) {
            flower->update();
            if (flower->counter() == 0) flower->reset();
        }
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FastClick>(std::move(gameData), host);
}

}  // namespace velko::fastclick
