#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fluffycuddlies {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 5;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x928921;

}  // namespace

/// "Dadizez'u Vedazad": fill juice orders by joining chains of one fruit in a pile. Each order brings another
/// minute.
class FluffyCuddlies : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Fills the cabin and lets the player complete the first order.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& chain) override;
    int timeLimit() const override;
};

Setup FluffyCuddlies::setup() {
    return {
        .backdrop = {.fit = Fit::top, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // Fruits that land on the menu board after the time is up complete no order.
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perLevel,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {.points = SUCCESS_SCORE},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
        // The paper is the palms' shade behind the cabin; one leans in at each side, outside the pillars.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_palms" : "tutorial_palms_tall"},
    };
}

std::vector<Scene> FluffyCuddlies::scenes(Tutorial& tutorial) {
    const auto dropFruitsSoon = [&tutorial] { tutorial.after(1s, tutorial.start()); };
    return {
        {.enter = dropFruitsSoon}, {.touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
}

// At its full size, the cabin's roof would lie under the band, and the band's second line on its awning.
void FluffyCuddlies::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    placeBelowBand(demo);
    demo.prepare(1);
}

// A field of fruit fills the top quarter in 96-unit cells, every kind as often as the cells need, shuffled,
// with the beach behind, the stall's floor on the quarter line and its roof along the top.
void FluffyCuddlies::arrangeTitle(Node& picture) {
    constexpr double CELL = 2 * Fruit::RADIUS;
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_beach");
    const int rows = static_cast<int>(std::ceil(scaledHeight() / 4.0 / CELL));
    const int cols = static_cast<int>(std::ceil(stageRect().width / CELL));
    const int cells = rows * cols;
    const int copies = (cells + Order::NO_KINDS - 1) / Order::NO_KINDS;
    std::vector<int> kinds;
    for (int kind = 0; kind < Order::NO_KINDS; ++kind) kinds.insert(kinds.end(), copies, kind);
    rng().shuffle(kinds);
    for (int i = 0; i < cells; ++i) {
        picture.add<Fruit>({.at = Point{i % cols + 0.5, i / cols + 0.5} * CELL}, kinds[i]);
    }
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT)}, "cabin_floor");
    picture.add<Image>("cabin_roof");
    picture.setTouchable(false);
}

int FluffyCuddlies::timeLimit() const {
    return TIME_LIMIT + (level() > 1 ? remainedTime() : 0);
}

void FluffyCuddlies::onUpdateScore(const LevelResult& chain) {
    award(CORRECT_SCORE * chain.score.value());
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FluffyCuddlies>(std::move(gameData), host);
}

}  // namespace velko::fluffycuddlies
