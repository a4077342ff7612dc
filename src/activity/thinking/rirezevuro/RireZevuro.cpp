#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::rirezevuro {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 60;  // for level 1; each level after it has 30 s more
constexpr int TIME_INCREMENT = 30;
constexpr Color BG_COLOR = 0x003643;
constexpr int LEVEL_SCORE = 100;
/// From the clearing touch to the seconds left joining the score on the dashboard.
constexpr Seconds TIME_POINTS_AFTER = 0.5s;

}  // namespace

/// "Rire Zevuro": join each pair of connectors by a pipe of its colour, filling every cell of the board.
/// Three boards of 5, 6 and 7 cells a side, each against its own countdown; the first not cleared in time
/// ends the play.
class RireZevuro : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the first board, then lets the player join its blue pair.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup RireZevuro::setup() {
    return {
        .backdrop = {.fit = Fit::top, .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        // A board cleared after the time-out brings nothing.
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = TIME_INCREMENT},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        // The board stands before the workshop's wall, the dark teal of its paper.
        .tutorial = {.scenery = "workshop_tutorial"},
    };
}

std::vector<Scene> RireZevuro::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::rightStep},
            {.until = Gate::playButton}};
}

void RireZevuro::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_workshop");
    // The first board, half the screen high, its middle on the band's top edge at seven tenths across.
    const auto board = picture.add<PlayGround>({.touchable = false});
    board->lay(game().firstBoard());
    const double height = scaledHeight();
    board->setScale(height / 2 / board->side());
    const double side = board->side() * board->scaleX();
    board->setPosition({0.7 * 1280 - side / 2, std::floor(height / 4) - side / 2});
}

// A board pays 100 for each level number at once and the seconds left on its countdown half a second later.
void RireZevuro::onLevelComplete(const LevelResult& /*level*/) {
    stopCountdown();
    addScore(LEVEL_SCORE * level());
    payTimeBonus({.pointsAfter = TIME_POINTS_AFTER, .labelAfter = 0s});
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RireZevuro>(std::move(gameData), host);
}

}  // namespace velko::rirezevuro
