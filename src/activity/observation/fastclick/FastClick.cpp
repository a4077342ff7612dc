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
/// How wide a bed of the title is, of the step from one to the next.
constexpr double TITLE_BED_SHARE = 0.92;
constexpr double TITLE_MARGIN = 16;
/// Where the lawn's path of flagstones runs, from the top of its picture.
constexpr double LAWN_PATH_TOP = 800;
constexpr double LAWN_PATH_BOTTOM = 852;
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
        .tutorial = {.backdrop = Backdrop{.texture = "FastClick_bg"}},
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

// The row blooms out of beds on the lawn of the play, in the strip above the title's band, clear of the back
// control's corner. The beds are edged as in the first row of the play, each alike whatever its flower does.
// Where the strip has room below the row, the lawn's path of flagstones runs along its foot.
void FastClick::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    Rect area = titleArea(TITLE_MARGIN);
    const double bloom = 2 * Circle::MAX_RAD;
    // Beds a little apart, and a flower in full bloom within the strip's height.
    const double bedShare = TITLE_BED_SHARE / (TITLE_FLOWERS - 1 + TITLE_BED_SHARE);
    const double scale = std::min(bedShare * area.width / Game::BED_SIZE, area.height / bloom);
    const bool pathShows = area.height - bloom * scale >= LAWN_PATH_BOTTOM - LAWN_PATH_TOP;
    const double pathTop =
        quarter.bottom() - (pathShows ? LAWN_PATH_BOTTOM - LAWN_PATH_TOP + TITLE_MARGIN / 2 : 0);
    const auto lawn = picture.add<Node>(Placement{.touchable = false});
    lawn->add<Image>({.at = {0, pathTop - LAWN_PATH_TOP}}, "FastClick_bg");
    lawn->setClipRect(quarter);
    if (pathShows) area = Rect::between(area.at(TOP_LEFT), {area.right(), pathTop});
    const double spacing = (area.width - Game::BED_SIZE * scale) / (TITLE_FLOWERS - 1);
    std::vector<Circle*> row;
    for (int i = 0; i < TITLE_FLOWERS; ++i) {
        const Point at{area.x + Game::BED_SIZE * scale / 2 + spacing * i, area.center().y};
        picture.add<Image>({.at = at, .anchor = CENTER, .scale = scale, .touchable = false},
                           Game::bedOf({i, 0}));
        row.push_back(picture.add<Circle>({.at = at, .scale = scale, .touchable = false}).get());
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
