#include <algorithm>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::brainpatterns {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x00654C;
constexpr Seconds DEMO_STILLS_AFTER = 2s;
/// The tutorial's boards, of three rows, are drawn this much larger than in play, which still fits them below
/// the band at 720.
constexpr double DEMO_SCALE = 1.4;

}  // namespace

/// "Rorid Iveveved": some pebbles of a board turn over for a moment; touch every one of them, on ever larger
/// boards, for two minutes. A wrong pebble deals the board again with new ones.
class BrainPatterns : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a pattern, lets the player find one, and shows a larger one.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup BrainPatterns::setup() {
    return {
        .backdrop = {.texture = "main_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0.4s, .initAfter = 0.8s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
        // The boards lie on the paper's deep green water, a brook with banks of its own in the corners, which
        // reaches higher where the screen is tall.
        .tutorial = {.fade = 0.5s,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_banks" : "tutorial_banks_tall"},
    };
}

std::vector<Scene> BrainPatterns::scenes(Tutorial& tutorial) {
    const auto look = [&tutorial](int level) {
        return [&tutorial, level] {
            tutorial.deal(level)();
            tutorial.sceneScope().after(DEMO_STILLS_AFTER,
                                        [&tutorial] { tutorial.demo().setTouchable(false); });
        };
    };
    return {
        {.enter = look(1)},
        {.enter = tutorial.deal(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.enter = look(2)},
        {.until = Gate::playButton},
    };
}

// The demo lays its boards out in the middle of the room below the dashboard, as in play; drawn larger, that
// middle lies in the middle of the room below the band.
void BrainPatterns::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    const Point middle{stageRect().width / 2, (scaledHeight() + DASHBOARD_BAND) / 2.0};
    demo.place({.at = demoArea().center() - middle * DEMO_SCALE, .scale = DEMO_SCALE});
}

void BrainPatterns::arrangeTitle(Node& picture) {
    constexpr Layout ROW{.cols = 8, .rows = 2, .targets = 8};
    // The shorter screen leaves the sea only a strip above the pebbles: its shore is drawn for that strip.
    const bool low = scaledHeight() < TALL_HEIGHT;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       low ? "title_shore_low" : "title_shore");
    // The crab and the starfish sit on the sand in the margins, clear of the pebbles' cells; on the shorter
    // screen the crab, under the umbrella below the back control, is drawn larger.
    const double shore = titleQuarter().bottom();
    constexpr double LOW_CRAB = 100;
    picture.add<Image>({.at = low ? Point{12, shore - LOW_CRAB} : Point{30, shore - 76},
                        .scale = low ? LOW_CRAB / 76 : 1.0,
                        .touchable = false},
                       "title_crab");
    picture.add<Image>({.at = {low ? 1156.0 : 1168.0, shore - (low ? 68 : 60)}, .touchable = false},
                       "title_starfish");
    const auto board = picture.add<PlayGround>();
    board->init(ROW);
    // The 16 pebbles at their own size, centred on the line a quarter down the screen: the upper row on the
    // sand above the name band, the lower behind it.
    board->setPosition({PlayGround::CARD_SIZE, std::floor(scaledHeight() / 4.0) - PlayGround::CARD_SIZE});
    board->setTouchable(false);
    PlayGround& cards = *board;
    picture.listen(picture, TITLE_REVEALED, [&picture, &cards] {
        picture.timeline()
            .callAt(0.5s, [&cards] { cards.show(); })
            .callAt(2s, [&cards] { cards.show(); })
            .wait(1s)
            .repeat();
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<BrainPatterns>(std::move(gameData), host);
}

}  // namespace velko::brainpatterns
