#include <algorithm>
#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::candypool {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int NO_TRIALS = 3;
constexpr int CORRECT_SCORE = 10;
constexpr int MOVE_PENALTY = 2;
constexpr int END_BONUS = 10;  // for each trial left unused
constexpr Color BG_COLOR = 0x006400;
constexpr Seconds TUTORIAL_RETRY_AFTER = 0.5s;

}  // namespace

/// "Zuvova Rerorad": flick the white stone into the black ones until every black stone is off the board,
/// without the white one following them, on five boards.
class CandyPool : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player clear the first board.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Every board starts with its shots counted afresh.
    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;

    int _moves = 0;
};

Setup CandyPool::setup() {
    return {
        .backdrop = {.fit = Fit::top},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true},
                      .center = DashBox{.label = Label::moves, .value = [this] { return _moves; }}},
        .flow = {.levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {},
                 .retry = Retry{.costsTrial = true},
                 // Stones that slide on once the play has ended score nothing more.
                 .lateResults = LateResults::ignored},
        .scoring = {.floorsAtZero = false},
        .tutorial = {.fade = 1s,
                     .scenery = "tutorial_felt",
                     .backdrop =
                         Backdrop{.texture = "tutorial_sweets", .fit = Fit::top, .veil = std::nullopt}},
    };
}

std::vector<Scene> CandyPool::scenes(Tutorial& tutorial) {
    const Action again = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        tutorial.sceneScope().after(TUTORIAL_RETRY_AFTER, [&demo] { demo.start(1); });
    };
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = again},
            {.until = Gate::playButton}};
}

void CandyPool::newLevel() {
    _moves = 0;
    Activity::newLevel();
}

void CandyPool::onUpdateScore(const LevelResult& step) {
    if (step.result == SUCCESS) {
        playSound(SOUND_CORRECT);
        return award(CORRECT_SCORE);
    }
    ++_moves;
    award(-MOVE_PENALTY);
}

void CandyPool::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS && isLastLevel() && trial() < NO_TRIALS) {
        award(END_BONUS * (NO_TRIALS - trial()));
    }
    Activity::onLevelComplete(level);
}

// A board as the play draws it, between sweets on the striped cloth of the shop's table.
void CandyPool::arrangeTitle(Node& picture) {
    constexpr int COLS = 12;
    constexpr int ROWS = 5;
    constexpr int WHITE_COL = 2;
    constexpr int FIRST_BLACK_COL = 6;
    constexpr int BLACK_COLS = 4;
    constexpr double MARGIN = 12;
    constexpr int SWEETS = 6;
    // the bunting's height in the strip, and where it is pinned first, clear of the back control's corner
    constexpr double BUNTING = 0.3;
    constexpr double BUNTING_MOST = 76;
    constexpr double BUNTING_FROM = 80;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_cloth");
    // Whole spans only, so that the last is pinned at the strip's right edge.
    const Texture bunting = texture("title_bunting");
    const double run = titleQuarter().width - BUNTING_FROM;
    const double spans = std::max(
        1.0, std::round(run * bunting.height() /
                        (std::min(BUNTING_MOST, titleQuarter().height * BUNTING) * bunting.width())));
    const double buntingScale = run / (spans * bunting.width());
    picture.add<Image>({.at = {BUNTING_FROM, 0}, .scale = buntingScale}, bunting)
        ->tile({spans * bunting.width(), bunting.height()});
    const Rect area = titleArea(MARGIN);
    const auto board = picture.add<Node>();
    board->add<Image>({.at = {-FRAME, -FRAME}}, "board_frame")
        ->nineSlice({COLS * TILE_SIZE + 2 * FRAME, ROWS * TILE_SIZE + 2 * FRAME},
                    {FRAME, FRAME, FRAME, FRAME});
    const auto ruled = addRuledBoard(*board, {}, COLS, ROWS);
    const auto stone = [&](std::string_view name, Cell cell) {
        ruled->add<Image>({.at = {cell.col * TILE_SIZE, cell.row * TILE_SIZE}, .anchor = CENTER}, name)
            ->setSize({DOL_SIZE, DOL_SIZE});
    };
    stone("dol_white", {WHITE_COL, 2});
    for (int col = FIRST_BLACK_COL; col < FIRST_BLACK_COL + BLACK_COLS; ++col) {
        for (int row = 1; row < ROWS; ++row) {
            if ((col + row) % 2 == 0) stone("dol_black", {col, row});
        }
    }
    const double across = std::floor(area.width * 0.36);
    board->fitInto(Rect{area.center().x - across / 2, area.y, across, area.height});
    const double side = (area.width - board->width()) / 2;
    const double size = std::min(area.height * 0.8, side / 2.6);
    for (int i = 0; i < SWEETS; ++i) {
        const double x = i < SWEETS / 2 ? area.x + i * side / (SWEETS / 2)
                                        : board->bounds().right() + (i - SWEETS / 2) * side / (SWEETS / 2);
        const auto sweet = picture.add<Image>(
            {.at = {std::floor(x + side / SWEETS - size / 2), area.bottom()}, .anchor = BOTTOM_LEFT},
            "title_sweet_" + std::to_string(i + 1));
        sweet->setSize({size, size});
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<CandyPool>(std::move(gameData), host);
}

}  // namespace velko::candypool
