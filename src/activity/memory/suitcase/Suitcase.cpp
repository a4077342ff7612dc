#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::suitcase {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0xB47916;
constexpr double TITLE_SCALE = 0.75;
constexpr int TITLE_COLS = 4;
constexpr int TITLE_ROWS = 3;
constexpr int TITLE_ITEMS = 5;

}  // namespace

/// "Vuzuvor Evuviziz": a suitcase shuts on a few things and opens with them jumbled; put each back where it
/// lay, level after level, for a minute and a half.
class Suitcase : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player put the things of the first case back until all are right.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// The countdown stands still from a level's first verdict until its next case is there.
    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
};

Setup Suitcase::setup() {
    return {
        .backdrop = {.fit = Fit::top},
        .paper = {BG_COLOR, "wood6"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{},
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
        // The tutorial's case lies on the wooden floor of its paper, the bedroom's things round it.
        .tutorial = {.backdrop = Backdrop{.texture = "tutorial_room", .fit = Fit::top, .veil = std::nullopt}},
    };
}

std::vector<Scene> Suitcase::scenes(Tutorial& tutorial) {
    const auto again = [&tutorial] {
        tutorial.demo().prepare(1);
        tutorial.sceneScope().after(1s, tutorial.start());
    };
    return {
        {},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = again},
        {.until = Gate::playButton},
    };
}

void Suitcase::arrangeDemo(Tutorial& tutorial) {
    constexpr double DEMO_DROP = 32;
    tutorial.demo().setY(DEMO_DROP);
    tutorial.demo().prepare(1);
}

void Suitcase::arrangeTitle(Node& picture) {
    const Point hinge{stageRect().width / 2, static_cast<double>(scaledHeight() / 4)};
    std::vector<Cell> cells = Grid<bool>(TITLE_COLS, TITLE_ROWS).cells();
    rng().shuffle(cells);
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_room");
    const auto suitcase = picture.add<Node>({.touchable = false});
    const auto right = suitcase->add<RightCase>(TITLE_COLS, TITLE_ROWS);
    const auto left = suitcase->add<LeftCase>(TITLE_COLS, TITLE_ROWS);
    for (const auto& half : {Ptr<LeftCase>(right), left}) {
        half->place({.at = hinge - Point{0, half->size().height * TITLE_SCALE / 2}, .scale = TITLE_SCALE});
    }
    for (int i = 0; i < TITLE_ITEMS; ++i) {
        const auto item = make<Image>(sharedByActivity<Pictures>().deal());
        item->setAnchor(CENTER);
        left->addItem(item, cells[i]);
    }
    // The rug of the play lies under the case, a margin larger all round but for the top edge of the screen.
    constexpr double RUG_MARGIN = 10;
    Rect under = suitcase->bounds().inflated(RUG_MARGIN);
    if (under.y < 0) {
        under.height += under.y;
        under.y = 0;
    }
    const auto rug = make<Image>("rug_3x3");
    rug->place({.at = under.center(), .anchor = CENTER, .touchable = false});
    rug->setWidth(under.width);
    rug->setHeight(under.height);
    picture.addChildAt(rug, 1);
}

void Suitcase::newLevel() {
    const int left = remainedTime();
    if (left == TIME_LIMIT) playSound(SOUND_SHUFFLE);
    Activity::newLevel();
    addTime(left - remainedTime());
}

void Suitcase::onUpdateScore(const LevelResult& step) {
    stopCountdown();
    Activity::onUpdateScore(step);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Suitcase>(std::move(gameData), host);
}

}  // namespace velko::suitcase
