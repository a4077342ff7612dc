#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::darud {
namespace {

constexpr int TIME_LIMIT = 300;
/// For each type of a merged pair.
constexpr int CORRECT_SCORE = 2;
/// For the largest fruit.
constexpr int SUCCESS_SCORE = 50;
constexpr Seconds SUCCESS_BONUS_DELAY = 0.5s;
constexpr Color BG_COLOR = 0x90CAF9;
constexpr double DEMO_SCALE = 0.9;
constexpr double DEMO_X = 63;
constexpr int TITLE_PICTURES = 4;

}  // namespace

/// "Vivovazovo Varavaz": drop fruits into a box so that two of a kind meet and grow into a bigger one, up to
/// the watermelon, for five minutes or until the box overflows.
class Darud : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player make a grape and then a peach.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& merge) override;
    void onLevelComplete(const LevelResult& overflow) override;
    /// The box settles, and its merges still count, until the record is written.
    void onTimeOut() override;
};

Setup Darud::setup() {
    return {
        .backdrop = {.fit = Fit::bottom, .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
        .tutorial = {.band = InstructionLayout::Band::top,
                     .maxLine = 2,
                     // Its smaller box stands before an orchard by day, under the sky of its paper.
                     .scenery = "orchard_day"},
    };
}

std::vector<Scene> Darud::scenes(Tutorial& tutorial) {
    const auto mergeOf = [&tutorial](int type) {
        const auto awaitMerge = [&tutorial, type] {
            tutorial.sceneScope().listen(tutorial.demo(), UPDATE_SCORE,
                                         [&tutorial, type](const LevelResult& merge) {
                                             if (merge.score == type) tutorial.signal();
                                         });
        };
        return Scene{.enter = awaitMerge, .touchable = true, .until = Gate::signal};
    };
    return {{}, mergeOf(1), mergeOf(2), {.until = Gate::playButton}};
}

void Darud::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.setScale(DEMO_SCALE);
    demo.setPosition({DEMO_X, 0.1 * scaledHeight()});
    tutorial.deal(1)();
}

void Darud::arrangeTitle(Node& picture) {
    const double height = scaledHeight();
    picture.add<Image>({.at = {stageRect().width / 2, height / 4}, .anchor = BOTTOM_CENTER}, "field");
    for (int k = 1; k <= TITLE_PICTURES; ++k) {
        picture.add<Image>({.at = {std::floor(stageRect().width / 5) * k, height / 8}, .anchor = CENTER},
                           "darud" + std::to_string(k));
    }
}

void Darud::onUpdateScore(const LevelResult& merge) {
    const int type = merge.score.value();
    award(CORRECT_SCORE * type);
    if (type == game().types() - 1) after(SUCCESS_BONUS_DELAY, [this] { award(SUCCESS_SCORE); });
}

void Darud::onLevelComplete(const LevelResult& /*overflow*/) {
    game().setTouchable(false);
    showGameOver();
}

void Darud::onTimeOut() {
    game().setTouchable(false);
    showGameOver();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Darud>(std::move(gameData), host);
}

}  // namespace velko::darud
