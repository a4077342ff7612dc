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
/// From one flower of the title to the next.
constexpr double TITLE_STEP = 128;
/// Where the lawn's path of flagstones starts, from the top of its picture; on the title it runs behind the
/// band.
constexpr double LAWN_PATH_TOP = 800;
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
        // The demo's flowers come up on the tutorial's navy paper, an evening sky over a garden along its
        // foot.
        .tutorial = {.scenery = "dusk_garden"},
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
    // The evening's stars and moon hang below the message band, above the first row of beds.
    const auto sky = make<Image>("dusk_stars");
    sky->setPosition({0, demoArea().y});
    sky->setTouchable(false);
    tutorial.gameContainer().addChildAt(sky, 0);
}

// The row blooms out of beds on the lawn of the play, in the strip above the title's band, clear of the back
// control's corner. The beds are edged as in the first row of the play, each alike whatever its flower does.
// Where the strip has room below the row, the lawn's path of flagstones runs along its foot.
// Ten flowers in a row on the quarter line, one a cell, each a little older than the one to its right.
void FastClick::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    const auto lawn = picture.add<Node>(Placement{.touchable = false});
    lawn->add<Image>({.at = {0, quarter.bottom() - LAWN_PATH_TOP}}, "FastClick_bg");
    lawn->setClipRect(quarter);
    // Behind the row, the garden's fence and the things on the lawn before it, which the flowers bloom over.
    constexpr double TALL_STRIP = 240;
    lawn->add<Image>(quarter.height < TALL_STRIP ? "title_garden_low" : "title_garden");
    std::vector<Circle*> row;
    for (int i = 0; i < TITLE_FLOWERS; ++i) {
        const Point at{TITLE_STEP * (i + 1), quarter.bottom()};
        row.push_back(picture.add<Circle>({.at = at, .touchable = false}).get());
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
