#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fluffycuddlies {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 5;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x928921;
/// The title's roof, as high as its picture, and how far its scallops may hang over the fruit below.
constexpr double TITLE_ROOF_HEIGHT = 80;
constexpr double TITLE_ROOF_OVERHANG = 24;
/// The size of a title's fruit, larger than in play, where the room under the roof allows it.
constexpr double TITLE_FRUIT = 128;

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
        // The beach shows through the demo's cabin as it does in play.
        .tutorial = {.backdrop = Backdrop{.fit = Fit::top, .veil = std::nullopt}},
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

// A row of large fruit stands on the stall's floor, at the band's edge, clear of the back control's corner
// and in the middle across, with the beach behind the stall.
void FluffyCuddlies::arrangeTitle(Node& picture) {
    constexpr double CELL = 2 * Fruit::RADIUS;
    const Rect quarter = titleQuarter();
    const Rect area = titleArea();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_beach");
    // The roof's scallops may hang over the fruit's tops.
    const double cell =
        std::floor(std::min(area.height - (TITLE_ROOF_HEIGHT - TITLE_ROOF_OVERHANG), TITLE_FRUIT));
    const int cols = static_cast<int>(std::floor(area.width / cell));
    // The copies are dealt for whole fruit at their own size across the whole quarter, and the row shows the
    // first of them.
    const int dealt = static_cast<int>(std::floor(quarter.width / CELL) * std::floor(quarter.height / CELL));
    std::vector<int> kinds;
    while (std::ssize(kinds) < std::max(cols, dealt)) {
        for (int kind = 0; kind < Order::NO_KINDS; ++kind) kinds.push_back(kind);
    }
    rng().shuffle(kinds);
    const Point corner{std::floor((stageRect().width - cols * cell) / 2), area.bottom() - cell};
    for (int i = 0; i < cols; ++i) {
        picture.add<Fruit>({.at = corner + Point{i + 0.5, 0.5} * cell, .scale = cell / CELL}, kinds[i]);
    }
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT)}, "cabin_floor");
    picture.add<Image>("title_roof");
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
