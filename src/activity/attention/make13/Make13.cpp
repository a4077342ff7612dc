#include "Demo.h"
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::make13 {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int CORRECT_SCORE = 5;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

/// "Make 13": a pyramid solitaire against the clock, in which cards that add up to 13 leave the table.
class Make13 : public Activity<Game, Demo> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells what the letters stand for, and lets the player clear a small pyramid.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Make13::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        // Every cleared pyramid is followed by a fresh deck.
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT}},
        .scoring = {.correct = CORRECT_SCORE, .label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> Make13::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void Make13::arrangeTitle(Node& picture) {
    using enum Suit;
    constexpr std::array<std::pair<Face, Face>, 5> PAIRS{{{{heart, 1}, {spade, 12}},
                                                          {{diamond, 8}, {clover, 5}},
                                                          {{clover, 6}, {heart, 7}},
                                                          {{spade, 11}, {clover, 2}},
                                                          {{clover, 3}, {diamond, 10}}}};
    constexpr int GAP = 63;
    picture.addChild(makeTable());
    picture.add<Image>("title_stars");
    Point at{GAP, titleArea().bottom() - CARD_HEIGHT};
    for (const auto& [left, right] : PAIRS) {
        picture.add<Card>({.at = at}, left);
        picture.add<Card>({.at = at + Point{CARD_WIDTH, 0}}, right);
        at.x += 2 * CARD_WIDTH + GAP;
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Make13>(std::move(gameData), host);
}

}  // namespace velko::make13
