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
        .tutorial = {.fade = 1s},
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

// The board runs on below what the title shows.
// A board of four rows, as large as the top quarter of the screen holds it above the band.
void CandyPool::arrangeTitle(Node& picture) {
    constexpr int COLS = 21;
    constexpr int ROWS = 4;
    constexpr int WHITE_COL = 4;
    constexpr int FIRST_BLACK_COL = 13;
    constexpr int BLACK_COLS = 4;
    constexpr double MARGIN = 10;
    const auto board = addRuledBoard(picture, {}, COLS, ROWS);
    const auto stone = [&](std::string_view name, Cell cell) {
        board->add<Image>({.at = {cell.col * TILE_SIZE, cell.row * TILE_SIZE}, .anchor = CENTER}, name)
            ->setSize({DOL_SIZE, DOL_SIZE});
    };
    stone("dol_white", {WHITE_COL, 2});
    for (int col = FIRST_BLACK_COL; col < FIRST_BLACK_COL + BLACK_COLS; ++col) {
        for (int row = 1; row < ROWS; ++row) {
            if ((col + row) % 2 == 0) stone("dol_black", {col, row});
        }
    }
    board->fitInto(titleArea(MARGIN));
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<CandyPool>(std::move(gameData), host);
}

}  // namespace velko::candypool
