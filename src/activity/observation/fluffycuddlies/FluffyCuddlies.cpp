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
constexpr double TITLE_ROOF_HEIGHT = 104;
constexpr double TITLE_ROOF_OVERHANG = 20;
/// How much larger than in play a title's fruit may grow to fill the room under the roof.
constexpr double TITLE_GROWTH = 1.25;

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

// The rows of fruit that the room under the roof holds whole stand on the floor, at the band's edge, clear of
// the back control's corner; one row grows to fill that room, within bounds.
void FluffyCuddlies::arrangeTitle(Node& picture) {
    constexpr double CELL = 2 * Fruit::RADIUS;
    const Rect area = titleArea();
    // The roof's scallops may hang over the fruit's tops.
    const double room = area.height - (TITLE_ROOF_HEIGHT - TITLE_ROOF_OVERHANG);
    const int rows = std::max(1, static_cast<int>(std::floor(room / CELL)));
    const double cell = std::floor(std::min(room / rows, CELL * TITLE_GROWTH));
    // Whole fruit only, the rows in the middle across.
    const int cols = std::floor(area.width / cell);
    const int cells = cols * rows;
    // The copies are dealt for whole fruit at their own size across the whole quarter, and the rows show the
    // first of them.
    const Rect quarter = titleQuarter();
    const int dealt = static_cast<int>(std::floor(quarter.width / CELL) * std::floor(quarter.height / CELL));
    std::vector<int> kinds;
    while (std::ssize(kinds) < std::max(cells, dealt)) {
        for (int kind = 0; kind < Order::NO_KINDS; ++kind) kinds.push_back(kind);
    }
    rng().shuffle(kinds);
    const Point corner{std::floor((stageRect().width - cols * cell) / 2), area.bottom() - rows * cell};
    for (int i = 0; i < cells; ++i) {
        picture.add<Fruit>(
            {.at = corner + Point{i % cols + 0.5, i / cols + 0.5} * cell, .scale = cell / CELL}, kinds[i]);
    }
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT)}, "cabin_floor");
    picture.add<Image>("cabin_roof");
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
